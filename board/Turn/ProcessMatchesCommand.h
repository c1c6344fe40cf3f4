#pragma once
// The board at rest with no booster on it: every match is removed and scored, the spreading floor spreads
// under a match that touches it, a long match earns a bonus booster for the next launch, and the pieces that
// reacted during the move are removed; then the board is looked at again, until no match stands. The move's
// matches count up across the passes, so each further match of a move scores more (a cascade multiplier). A
// pass whose matches refused every removal would find the same matches for ever, so it ends the resolution
// instead. The obstacle steps come at the end, once the board is at rest.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Queries/Match.h"
#include "board/Queries/MatchFinder.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>
#include <string>

namespace Tidewell::Game {

class ProcessMatchesCommand {
public:
    struct Signals {
        std::shared_ptr<RemoveElementSignal> removeElement;
        std::shared_ptr<SpreadFloorSignal> spreadFloor;
        std::shared_ptr<MatchRemovingSignal> matchRemoving;
        std::shared_ptr<AccruePointsSignal> accruePoints;
        std::shared_ptr<ProcessFieldMechanicsSignal> processFieldMechanics;
    };

    INJECT(ProcessMatchesCommand(Game& game, GameSettings& settings, const ApplicationSettings& applicationSettings,
                                 Player& player, MatchFinder& matchFinder,
                                 std::shared_ptr<RemoveElementSignal> removeElement,
                                 std::shared_ptr<SpreadFloorSignal> spreadFloor,
                                 std::shared_ptr<MatchRemovingSignal> matchRemoving,
                                 std::shared_ptr<AccruePointsSignal> accruePoints,
                                 std::shared_ptr<ProcessFieldMechanicsSignal> processFieldMechanics))
        : _game(game), _settings(settings), _applicationSettings(applicationSettings), _player(player),
          _matchFinder(matchFinder), _signals{std::move(removeElement), std::move(spreadFloor),
                                              std::move(matchRemoving), std::move(accruePoints),
                                              std::move(processFieldMechanics)} {}

    void Execute() { ExplodeField(); }

    void ExplodeField();
    bool SholudAccrueMatchBonus(const Match& match) const;
    // The bonus a match earns, when one applies.
    std::optional<BoosterType> AccrueMatchBonus(const Match& match) const;
    int CalculateMatchScore(int length) const;
    // The Base64 text of a new random GUID's 16 bytes.
    static std::string NewMatchId();

private:
    // True when some piece handed to the removal in this pass was taken off (or is on its way out).
    bool ExplodeMatch(const Match& match);

    Game& _game;
    GameSettings& _settings;
    const ApplicationSettings& _applicationSettings;
    Player& _player;
    MatchFinder& _matchFinder;
    Signals _signals;
};

}  // namespace Tidewell::Game
