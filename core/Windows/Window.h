#pragma once
// The standard animated window nearly every window derives from. It shows with a pop (alpha 0.1 → 1 over
// 0.13 s while the scale goes 0.7 → 1.03, then 0.98 and 1 in two 0.08 s steps) and hides with a shrink
// (1.03 over 0.1 s, then 0.7 and alpha 0 over 0.116 s), on the unscaled clock so both finish while the
// game stands at time scale 0; a show or hide stops the one still running. Its optional close button closes
// it.
// Opened WithPause, it fires SetPauseStateSignal(true) at the start of every show and false at the start of
// every hide, so it releases the pause while another window covers it; in a scene without the signal it
// pauses nothing.
#include <functional>
#include <memory>

#include "core/Windows/BaseWindow.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

class Window : public BaseWindow {
public:
    INJECT_METHOD(Inject::Optional<SetPauseStateSignal> setPauseStateSignal) {
        _setPauseStateSignal = std::move(setPauseStateSignal);
    }
    void InjectFrom(Inject::Container& container) override {
        BaseWindow::InjectFrom(container);
        container.Inject(static_cast<Window&>(*this));
    }

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;

    JSON_FIELDS_DERIVED(BaseWindow, _closeButton)

protected:
    UI::CanvasGroup* WindowCanvasGroup() const { return _canvasGroup; }
    // The optional close button, for windows that give it another answer.
    UI::Button* CloseButton() const { return _closeButton.Get(); }
    void OnDestroy() override;

private:
    // The canvas group and rect transform of the window's own node.
    void TakeParts();
    void FirePause(bool paused);

    UI::ComponentRef<UI::Button> _closeButton;
    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    UI::CanvasGroup* _canvasGroup = nullptr;
    UI::RectTransform* _rectTransform = nullptr;
    Engine::Connection _closeClick;
    Tween::Sequence _animation;
};

}  // namespace Tidewell
