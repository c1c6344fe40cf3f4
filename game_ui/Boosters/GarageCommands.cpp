/*
 * Counts moves toward the garage bonus and draws the free booster. AccrueBonusCommand reports
 * progress or, when a grant is due, fires the signal for it; ActivateAccruedBonusCommand leaves
 * the drawn booster in Game.GarageBooster.
 */
#include "game_ui/Boosters/GarageCommands.h"

#include "board/BoosterHelpers.h"

namespace Tidewell::Game {

void AccrueBonusCommand::Execute() {
    if (_game.Finished) return;
    const int levelId = _game.LevelData ? _game.LevelData->Id : 0;
    // Without level data the id is 0, which passes the second test, so only the player's level
    // counts then.
    if (BoosterHelpers::PlayerCanAccessBoosters(_settings.BoosterAccessLevels, _player.Level) &&
        (levelId < 1 || levelId >= _gameSettings.AccruingBonusAccessLevel))
        OnCollected();
    // Fired even when the bonus is closed to the player; only a finished game skips it.
    _updateNextMoveSignal->Fire();
}

void AccrueBonusCommand::OnCollected() {
    if (_game.Finished) return;
    const int moves = _game.LevelSettings.BoosterMoves;
    const int required = moves < 1 ? DEFAULT_BOOSTER_MOVES : moves;
    // The current move counts as MadeMoves + 1: with 10 required, MadeMoves of 9 or 19 grants.
    if ((_game.MadeMoves + 1) % required != 0) UpdateProgress(required);
    else AccrueBonus();
}

// With 10 required, MadeMoves of 4 gives 4/9.
void AccrueBonusCommand::UpdateProgress(int requiredBoosterMoves) {
    // requiredBoosterMoves is at least 2 here: with 1 every move grants.
    _accrueBonusProgressSignal->Fire(static_cast<float>(_game.MadeMoves % requiredBoosterMoves) /
                                     static_cast<float>(requiredBoosterMoves - 1));
}

void AccrueBonusCommand::AccrueBonus() {
    _accrueBonusProgressSignal->Fire(0.0f);
    _activateAccruedBonusSignal->Fire();
}

void ActivateAccruedBonusCommand::Execute() {
    // A booster still waiting is kept, and this grant adds nothing.
    if ((_game.BotEnabled && _game.BotMode == BotMode::Generator) || _game.Finished || _game.GarageBooster) return;
    if (_audioPlayer) _audioPlayer->Play(AcquireSoundId, false, false);
    _game.GarageBooster = GetRandomBooster();
}

int ActivateAccruedBonusCommand::Total(const LevelSettings& weights) {
    return weights.BoosterJoker + weights.BoosterBomb + weights.BoosterPolice;
}

BoosterType ActivateAccruedBonusCommand::PickBooster(const LevelSettings& weights, int draw, bool bombOpen,
                                                     bool policeOpen) {
    // Running sums: weights of 5, 3 and 2 give bounds 5, 8 and 10, so draws 1 to 5 pick Joker, 6
    // to 8 Bomb and 9 Police.
    const int joker = weights.BoosterJoker;
    const int bomb = joker + weights.BoosterBomb;
    const int total = bomb + weights.BoosterPolice;
    if (joker != 0 && draw <= joker) return BoosterType::Joker;
    if (bomb != 0 && draw <= bomb) return bombOpen ? BoosterType::Bomb : BoosterType::Joker;
    if (total != 0 && policeOpen) return BoosterType::Police;
    return BoosterType::Bomb;
}

BoosterType ActivateAccruedBonusCommand::GetRandomBooster() {
    const int total = Total(_game.LevelSettings);
    // The top of the range is never drawn; a total of 1 or less has no range at all, and draws 1.
    const int draw = total <= 1 ? 1 : _random.Range(1, total);
    return PickBooster(_game.LevelSettings, draw, PlayerCanAccessBomb(), PlayerCanAccessPolice());
}

bool ActivateAccruedBonusCommand::PlayerCanAccessBomb() const {
    return _player.Level >= _player.GetBoosterAccessLevel(BoosterType::Bomb);
}

bool ActivateAccruedBonusCommand::PlayerCanAccessPolice() const {
    return _player.Level >= _player.GetBoosterAccessLevel(BoosterType::Police);
}

}  // namespace Tidewell::Game
