#pragma once
// A step-by-step explanation window. It fades in over 0.25 s; a moment later its texts drop in from above
// and its steps slide in from the left one after another, each step's text and arrow following it. A click
// anywhere on it stops the entrance where it stands and closes the window. No close button.
// Layout members: _headerText, _infoText and the _steps, each {StepTransform, StepCanvasGroup, Text, Arrow}
// (the arrow may be left out).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Windows/BaseWindow.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/Label.h"

namespace Tidewell {

class InfoWindow : public BaseWindow, public UI::IPointerClickHandler {
public:
    static constexpr const char* Layout = "Layouts/Windows/InfoWindow";
    struct Step {
        UI::LayoutMember<Engine::Node> StepTransform;
        UI::LayoutMember<UI::CanvasGroup> StepCanvasGroup;
        UI::LayoutMember<UI::Label> Text;
        UI::ComponentRef<UI::Image> Arrow;
        JSON_FIELDS(StepTransform, StepCanvasGroup, Text, Arrow)
    };

    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    void OnPointerClick(UI::PointerEventData& eventData) override;

    JSON_FIELDS_DERIVED(BaseWindow, _headerText, _infoText, _steps, _topTextOffset, _stepTextStartLocalPos,
                        _leftLoopOffset, _loopStepDelay)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Where the animated parts rest, taken the first time the entrance runs.
    struct RestPlaces {
        Engine::Vector3 header, info;
        std::vector<Engine::Vector3> steps, texts, arrows;
    };

    Engine::Routine Entrance();
    void TakeRestPlaces();

    UI::LayoutMember<UI::Label> _headerText;
    UI::LayoutMember<UI::Label> _infoText;
    std::vector<Step> _steps;
    // Offsets in the window's plane, as layout data gives positions ([x, y]).
    Render::Vector2 _topTextOffset{0, 200};
    Render::Vector2 _stepTextStartLocalPos{0, 0};
    Render::Vector2 _leftLoopOffset{-200, 0};
    float _loopStepDelay = 0.2f;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Sequence _animationSequence;
    Tween::Sequence _fade;
    Engine::RoutineHandle _entrance;
    std::unique_ptr<RestPlaces> _rest;
};

}  // namespace Tidewell
