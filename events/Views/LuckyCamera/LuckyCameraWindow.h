#pragma once
// The lucky camera's window: the background and the bar of the reached stage, the time the event has left,
// and a play button that raises OnPlayButtonClick.
// Settings (layout data): those of Window, _timerLabel, _lowBackImg, _middleBackImg, _maxBackImg (the
// backgrounds of stages 1 to 3), _slider (the stage bar), _playButton, and the bar's values of stages 1 to 3
// _lowSliderValue, _middleSliderValue and _maxSliderValue.
#include <chrono>
#include <memory>

#include "core/Windows/Window.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tidewell::Events {

class LuckyCameraEvent;

class LuckyCameraWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/LuckyCameraWindow";

    Engine::Event<> OnPlayButtonClick;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const LuckyCameraEvent& gameEvent);
    void UpdateBackGround(int step);
    // Steps other than 0 to 3 leave the bar as it is.
    void UpdateSliderValue(int step);
    void UpdateTimer(std::chrono::seconds eventTime);

    JSON_FIELDS_DERIVED(Window, _timerLabel, _lowBackImg, _middleBackImg, _maxBackImg, _slider, _playButton,
                        _lowSliderValue, _middleSliderValue, _maxSliderValue)

private:
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<Engine::Node> _lowBackImg;
    UI::LayoutMember<Engine::Node> _middleBackImg;
    UI::LayoutMember<Engine::Node> _maxBackImg;
    UI::LayoutMember<UI::Slider> _slider;
    UI::LayoutMember<UI::Button> _playButton;
    float _lowSliderValue = 0.33f;
    float _middleSliderValue = 0.71f;
    float _maxSliderValue = 1;
    Engine::Connection _playClick;
};

}  // namespace Tidewell::Events
