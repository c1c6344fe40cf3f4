/*
 * Maps the event's stage number to one of three background nodes and a bar position, and passes
 * the play button's click on as an event. The stage arrives once through InitializeByMediator,
 * while UpdateTimer is called again and again by the mediator's routine.
 */
#include "events/Views/LuckyCamera/LuckyCameraWindow.h"

#include "core/Widgets/TimeSpanExt.h"
#include "events/LuckyCameraEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<LuckyCameraWindow> registration;
}  // namespace

void LuckyCameraWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _playClick = _playButton->OnClick().AddListener([this] { OnPlayButtonClick.Raise(); });
}

void LuckyCameraWindow::InitializeByMediator(const LuckyCameraEvent& gameEvent) {
    UpdateBackGround(gameEvent.Stage());
    UpdateSliderValue(gameEvent.Stage());
}

// At most one background is active after a call: stage 2 shows the middle one and hides the
// others, stage 0 matches none and hides all three.
void LuckyCameraWindow::UpdateBackGround(int step) {
    _lowBackImg->SetActive(step == 1);
    _middleBackImg->SetActive(step == 2);
    _maxBackImg->SetActive(step == 3);
}

void LuckyCameraWindow::UpdateSliderValue(int step) {
    switch (step) {
        case 0:
            _slider->SetValue(0);
            break;
        case 1:
            _slider->SetValue(_lowSliderValue);
            break;
        case 2:
            _slider->SetValue(_middleSliderValue);
            break;
        case 3:
            _slider->SetValue(_maxSliderValue);
            break;
        default:
            break;
    }
}

void LuckyCameraWindow::UpdateTimer(std::chrono::seconds eventTime) {
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

}  // namespace Tidewell::Events
