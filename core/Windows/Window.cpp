/*
 * Drives a standard window from initialisation to destruction. Show and Hide take the same path:
 * make sure the parts exist, fire the pause signal, kill the sequence in _animation, store the
 * next one there and play a sound.
 */
#include "core/Windows/Window.h"

#include "core/Windows/WindowTweens.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<Window> registration;
}  // namespace

void Window::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    TakeParts();
    if (_closeButton) {
        // Listeners added to the button before this call are dropped too, so a subclass has to add
        // its own after Window::Initialize.
        _closeButton->OnClick().RemoveAllListeners();
        _closeClick = _closeButton->OnClick().AddListener([this] { Close(); });
    }
}

void Window::TakeParts() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
    _rectTransform = &UI::RectTransform::Ensure(GetNode());
}

void Window::Show(std::function<void()> onComplete) {
    if (_canvasGroup == nullptr) TakeParts();
    FirePause(true);
    _animation.Kill();
    _animation = WindowTweens::Show(*_canvasGroup, GetNode(), GetNode(), std::move(onComplete));
    PlayShowSound();
}

void Window::Hide(std::function<void()> onComplete) {
    if (_canvasGroup == nullptr) TakeParts();
    FirePause(false);
    _animation.Kill();
    _animation = WindowTweens::Hide(*_canvasGroup, GetNode(), GetNode(), std::move(onComplete));
    PlayHideSound();
}

void Window::FirePause(bool paused) {
    // A window opened without WithPause fires neither value, so hiding it does not release a pause
    // another window asked for.
    if (Options && Options->WithPause && _setPauseStateSignal) _setPauseStateSignal->Fire(paused);
}

void Window::OnDestroy() {
    _animation.Kill();
    BaseWindow::OnDestroy();
}

}  // namespace Tidewell
