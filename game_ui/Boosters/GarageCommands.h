#pragma once
// The garage bonus: every N moves (the level's BoosterMoves, 10 when unset) a free booster waits for the next
// launch, drawn by the level's garage weights; the garage bar shows the way there.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class AccrueBonusCommand {
public:
    static constexpr int DEFAULT_BOOSTER_MOVES = 10;

    INJECT(AccrueBonusCommand(Game& game, Player& player, const GameSettings& gameSettings,
                              const ApplicationSettings& settings,
                              std::shared_ptr<AccrueBonusProgressSignal> accrueBonusProgressSignal,
                              std::shared_ptr<ActivateAccruedBonusSignal> activateAccruedBonusSignal,
                              std::shared_ptr<UpdateNextMoveSignal> updateNextMoveSignal))
        : _game(game), _player(player), _gameSettings(gameSettings), _settings(settings),
          _accrueBonusProgressSignal(std::move(accrueBonusProgressSignal)),
          _activateAccruedBonusSignal(std::move(activateAccruedBonusSignal)),
          _updateNextMoveSignal(std::move(updateNextMoveSignal)) {}

    void Execute();

private:
    void OnCollected();
    void UpdateProgress(int requiredBoosterMoves);
    void AccrueBonus();

    Game& _game;
    Player& _player;
    const GameSettings& _gameSettings;
    const ApplicationSettings& _settings;
    std::shared_ptr<AccrueBonusProgressSignal> _accrueBonusProgressSignal;
    std::shared_ptr<ActivateAccruedBonusSignal> _activateAccruedBonusSignal;
    std::shared_ptr<UpdateNextMoveSignal> _updateNextMoveSignal;
};

class ActivateAccruedBonusCommand {
public:
    static constexpr const char* AcquireSoundId = "garage";

    INJECT(ActivateAccruedBonusCommand(Game& game, Player& player, Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                                       GameplayRandom& random))
        : _game(game), _player(player), _audioPlayer(std::move(audioPlayer)), _random(random) {}

    void Execute();

    // The garage's draw: d in [1, T) over the cumulative weights Joker, Bomb, Police; a total of 1 or less
    // draws 1. A locked Bomb falls back to Joker, a locked Police to Bomb.
    static BoosterType PickBooster(const LevelSettings& weights, int draw, bool bombOpen, bool policeOpen);
    static int Total(const LevelSettings& weights);

private:
    BoosterType GetRandomBooster();
    bool PlayerCanAccessBomb() const;
    bool PlayerCanAccessPolice() const;

    Game& _game;
    Player& _player;
    Inject::Optional<Audio::IAudioPlayer> _audioPlayer;
    GameplayRandom& _random;
};

}  // namespace Tidewell::Game
