/*
 * Drives the counting label: UpdateGradually fixes the start, target, interval and duration, and
 * Update feeds frame time to Advance, which moves the shown number. Changes made by Advance and
 * SetValue pass through UpdateValue, so the text and LabelUpdated stay in step.
 */
#include "core/Widgets/GradualCounterLabel.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Time.h"
#include "platform/i18n/Format.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<GradualCounterLabel> registration;
}  // namespace

void GradualCounterLabel::Awake() { _textLabel = GetComponent<UI::Label>(); }

void GradualCounterLabel::Update() { Advance(static_cast<float>(Engine::Time::DeltaTime())); }

void GradualCounterLabel::SetValue(int value) {
    UpdateValue(value);
    if (_variable) {
        // Cleared before the event, so a handler that starts a new count does not have it switched
        // off again.
        _variable = false;
        LabelSettled.Raise();
    }
}

void GradualCounterLabel::UpdateGradually(int targetValue, float delay, float duration, float interval, int step,
                                          float maxDuration) {
    if (targetValue == _value) return;
    _targetValue = targetValue;
    _startValue = _value;
    _delay = delay;
    const int diff = std::abs(_value - targetValue);
    if (duration > 0) {
        if (step > 0) {
            // A step larger than the whole difference makes one step over the whole duration.
            const int steps = std::max(1, diff / step);
            // From 0 to 10 with step 3 over 2 s: 10 / 3 gives 3 steps, one about every 0.67 s.
            interval = duration / static_cast<float>(steps);
        }
    } else {
        const int steps = step > 0 ? diff / step : diff;
        duration = static_cast<float>(steps) * interval;
    }
    _interval = interval;
    _currentInterval = interval;
    // The interval is kept, so a cap makes the steps larger: a difference of 50 at 0.1 s would
    // take 5 s, but capped at 1 s it runs in 10 steps of 5.
    if (maxDuration > 0) duration = std::min(duration, maxDuration);
    _currentDuration = 0;
    _duration = duration;
    _variable = true;
}

void GradualCounterLabel::Advance(float deltaTime) {
    if (!_variable) return;
    if (_delay > 0) {
        _delay -= deltaTime;
        return;
    }
    _currentInterval -= deltaTime;
    if (_currentInterval > 0) return;
    _currentInterval = _interval;
    // Adds the nominal interval rather than the time really passed, so slow frames lengthen the
    // count.
    _currentDuration += _interval;
    // No duration left to spread over (a step of 0 s): the target at once.
    const float share = _duration > 0 ? std::min(1.0f, _currentDuration / _duration) : 1.0f;
    const float shown = static_cast<float>(_startValue) + static_cast<float>(_targetValue - _startValue) * share;
    UpdateValue(static_cast<int>(shown));
    if (_value == _targetValue) {
        _variable = false;
        LabelSettled.Raise();
    }
}

void GradualCounterLabel::UpdateValue(int value) {
    // Small differences can truncate to the number already shown, and such a step raises nothing.
    if (value == _value) return;
    _value = value;
    if (_textLabel != nullptr) {
        _textLabel->SetText(_template.empty() ? std::to_string(value) : I18n::Format(_template, value));
    }
    LabelUpdated.Raise();
}

}  // namespace Tidewell
