#include "core/Windows/Window.h"

#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<Window> registration;
}  // namespace

namespace {

Tween::Handle ScaleXY(Engine::Node& node, float scale, double seconds) {
    return Tween::Scale(node, Engine::Vector3{scale, scale, node.LocalScale().z}, seconds);
}

Tween::Handle Fade(UI::CanvasGroup& group, float alpha, double seconds) {
    Engine::Ref<UI::CanvasGroup> target(group);
    return Tween::To([target] { return target ? target->Alpha() : 0.0f; },
                     [target](float value) {
                         if (target) target->SetAlpha(value);
                     },
                     alpha, seconds);
}

}  // namespace

void Window::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    TakeParts();
    if (_closeButton) {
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
    Engine::Node& node = GetNode();
    _canvasGroup->SetAlpha(0.1f);
    node.SetLocalScale({0.7f, 0.7f, node.LocalScale().z});
    _animation.Kill();
    _animation = Tween::NewSequence();
    _animation.Insert(0, Fade(*_canvasGroup, 1.0f, 0.13))
        .Insert(0, ScaleXY(node, 1.03f, 0.13))
        .Insert(0.13, ScaleXY(node, 0.98f, 0.08))
        .Insert(0.21, ScaleXY(node, 1.0f, 0.08));
    _animation.SetClock(Tween::Clock::Unscaled).SetTarget(node).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    PlayShowSound();
}

void Window::Hide(std::function<void()> onComplete) {
    if (_canvasGroup == nullptr) TakeParts();
    FirePause(false);
    Engine::Node& node = GetNode();
    _animation.Kill();
    _animation = Tween::NewSequence();
    _animation.Insert(0, ScaleXY(node, 1.03f, 0.1))
        .Insert(0.1, ScaleXY(node, 0.7f, 0.116))
        .Insert(0.1, Fade(*_canvasGroup, 0.0f, 0.116));
    _animation.SetClock(Tween::Clock::Unscaled).SetTarget(node).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    PlayHideSound();
}

void Window::FirePause(bool paused) {
    if (Options && Options->WithPause && _setPauseStateSignal) _setPauseStateSignal->Fire(paused);
}

void Window::OnDestroy() {
    _animation.Kill();
    BaseWindow::OnDestroy();
}

}  // namespace Tidewell
