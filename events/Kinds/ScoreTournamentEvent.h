#pragma once
// The score tournament: a ranked event whose points are what the level gathered through TryToIncreaseScore
// while it was played; a won level adds them. Everything else is the ranked base's.
#include <memory>

#include "board/LevelResult.h"
#include "events/Ranked/BaseRankedEvent.h"
#include "events/ScoreTournamentEventSettings.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ScoreTournamentEvent final : public BaseRankedEvent {
public:
    static constexpr const char* EventType = "score_tournament";

    INJECT(ScoreTournamentEvent(IEventsManager& manager, Player& player, IRealTime& realTime,
                                const ScoreTournamentEventSettings& settings,
                                const ApplicationSettings& applicationSettings, GameEventPrototype prototype))
        : BaseRankedEvent(manager, player, realTime, settings, applicationSettings, std::move(prototype)) {}

    bool ProcessLevelComplete(Game::Game& game, Player& player) override;

private:
    // The result already counted: a second report of the same win adds nothing.
    std::weak_ptr<Game::LevelResult> _scoredResult;
};

}  // namespace Tidewell::Events
