#pragma once
// The star tournament: a ranked event whose won levels pay the stars gained, doubled on hard levels. A replay
// pays only the stars above the best the level held when it started. Everything else is the ranked base's.
#include <memory>

#include "board/LevelResult.h"
#include "events/Ranked/BaseRankedEvent.h"
#include "events/StarTournamentEventSettings.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class StarTournamentEvent final : public BaseRankedEvent {
public:
    static constexpr const char* EventType = "star_tournament";

    INJECT(StarTournamentEvent(IEventsManager& manager, Player& player, IRealTime& realTime,
                               const StarTournamentEventSettings& settings,
                               const ApplicationSettings& applicationSettings, GameEventPrototype prototype))
        : BaseRankedEvent(manager, player, realTime, settings, applicationSettings, std::move(prototype)) {}

    // Notes the best stars the level holds before it is played: the level's own win overwrites them.
    bool ProcessGameStart(Game::Game& game) override;
    bool ProcessLevelComplete(Game::Game& game, Player& player) override;

private:
    int _bestStarsAtStart = 0;
    // The result already scored: a second report of the same win pays nothing.
    std::weak_ptr<Game::LevelResult> _scoredResult;
};

}  // namespace Tidewell::Events
