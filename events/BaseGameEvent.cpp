/*
 * Gives each kind its fallback behaviour: level hooks that report no change, so nothing has to be
 * stored, and the reading and writing of the two lifetime flags.
 */
#include "events/BaseGameEvent.h"

#include <utility>

#include "events/IEventsManager.h"

namespace Tidewell::Events {

BaseGameEvent::BaseGameEvent(IEventsManager* manager, GameEventPrototype prototype)
    : _prototype(std::move(prototype)), _manager(manager) {}

std::chrono::seconds BaseGameEvent::GetRemainingTime() const {
    return _manager != nullptr ? _manager->GetEventTimeRemaining(*this) : std::chrono::seconds(0);
}

bool BaseGameEvent::ProcessGameStart(Game::Game& game) {
    (void)game;
    return false;
}

bool BaseGameEvent::ProcessLevelComplete(Game::Game& game, Player& player) {
    (void)game;
    (void)player;
    return false;
}

bool BaseGameEvent::ProcessLevelLose(Game::Game& game) {
    (void)game;
    return false;
}

void BaseGameEvent::ToDictionary(EventStateDictionary& data) const {
    // Add throws on a key already present, so a kind that also calls this version must not use
    // these two names itself.
    EventState::Add(data, "was_started", _wasStarted);
    EventState::Add(data, "was_finished", _wasFinished);
}

void BaseGameEvent::FromDictionary(const EventStateDictionary& data) {
    // A present value that is not a boolean sets the flag to false; only an absent key keeps it.
    if (auto flag = EventState::ReadFlag(data, "was_started")) _wasStarted = *flag;
    if (auto flag = EventState::ReadFlag(data, "was_finished")) _wasFinished = *flag;
}

}  // namespace Tidewell::Events
