#pragma once
// What the event reward window hands out and works on. Always Fixed.
// - GameEvent: the event; a cascading award whenever a prize is given or chips are shown.
// - HardCurrency, InfinityLives (seconds), BoostersTypes (one entry per unit): the prize; with none of them
//   there is no prize and only the chips fly.
// - RewardObject: the progress panel's prize display (an EventRewardView with a canvas and a fade group).
// - ProgressObject (required): the progress panel (a CascadeProgressView with a canvas and a fade group).
// - ResourceCount: the chips won in the last level, flown into the bar when above 0.
// - OnSubmit: the caller's grant, run once when the prize is taken. OnComplete: run when the next prize has
//   returned to the bar, just before the window closes.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Game/BoosterType.h"
#include "core/Windows/WindowOptions.h"
#include "events/BaseGameEvent.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

namespace Tidewell::Events {

class EventRewardWindowOptions : public WindowOptions {
public:
    EventRewardWindowOptions() { Fixed = true; }

    BaseGameEvent* GameEvent = nullptr;  // the events manager keeps it
    int HardCurrency = 0;
    int InfinityLives = 0;
    std::optional<std::vector<Game::BoosterType>> BoostersTypes;
    Engine::Ref<Engine::Node> RewardObject;
    Engine::Ref<Engine::Node> ProgressObject;
    int ResourceCount = 0;
    std::function<void()> OnSubmit;
    std::function<void()> OnComplete;
};

}  // namespace Tidewell::Events
