#pragma once
// A label that counts to a new number step by step. On a node with a UI::Label; shows the number alone, or
// formatted with its template ("{0} coins").
//     _coins->UpdateGradually(total, 0, 0, 0.1f, 0, 1);   // up to 10 one by one every 0.1 s, else 10 steps in 1 s
// A count waits out its delay, then shows one step per interval (at most one a frame; the overshoot of a
// frame is dropped), each step the start plus the share of the difference that the elapsed steps make of
// the duration, truncated toward zero, so the last step lands on the target. It runs on game time.
// Events: LabelUpdated whenever the text changes; LabelSettled when a count reaches its target or is cut
// short by setting Value.
// Settings (layout data): _template.
#include <string>
#include "platform/json/Fields.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Label.h"

namespace Tidewell {

class GradualCounterLabel : public Engine::Component {
public:
    Engine::Event<> LabelSettled;
    Engine::Event<> LabelUpdated;

    const std::string& Template() const { return _template; }
    void SetTemplate(std::string text) { _template = std::move(text); }

    int Value() const { return _value; }
    // Shows the number at once; a running count stops and LabelSettled is raised.
    void SetValue(int value);
    // Starts a count toward `targetValue` (nothing when it is the number shown). With a duration, the
    // interval follows from it and the step (steps of `step`; the interval as given with step 0); without,
    // the duration follows from the interval and the step. maxDuration > 0 caps the duration.
    void UpdateGradually(int targetValue, float delay, float duration, float interval, int step, float maxDuration);
    // Sets the number without touching the label or raising anything.
    void UpdateValueQuietly(int value) { _value = value; }
    // Stops a count where it stands, raising nothing.
    void Stop() { _variable = false; }
    bool Counting() const { return _variable; }

    // One frame of a running count, `deltaTime` seconds long (what Update does with the frame's game time).
    void Advance(float deltaTime);

    JSON_FIELDS(_template)

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateValue(int value);

    std::string _template;
    UI::Label* _textLabel = nullptr;
    bool _variable = false;
    int _value = 0;
    int _startValue = 0;
    int _targetValue = 0;
    float _delay = 0;
    float _interval = 0;
    float _currentInterval = 0;
    float _duration = 0;
    float _currentDuration = 0;
};

}  // namespace Tidewell
