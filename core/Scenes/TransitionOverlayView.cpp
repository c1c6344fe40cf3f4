#include "core/Scenes/TransitionOverlayView.h"

#include "core/Scenes/SwitchSceneCommand.h"
#include "core/Scenes/TransitionOverlayViewMediator.h"
#include "core/Scenes/TransitionScene.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/SceneContext.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

void TransitionOverlayView::Awake() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
}

void TransitionOverlayView::OnDestroy() { _fade.Kill(); }

void TransitionOverlayView::Show(int variant) {
    (void)variant;
    FadeTo(1.0f);
}

void TransitionOverlayView::Hide() { FadeTo(0.0f); }

void TransitionOverlayView::FadeTo(float alpha) {
    if (_canvasGroup == nullptr) return;
    _fade.Kill();
    UI::CanvasGroup* group = _canvasGroup;
    _fade = Tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, FadeTime)
                .SetTarget(*this);
}

void TransitionOverlayViewMediator::OnRegister() {
    _onShow = _transitionOverlayShowSignal->Subscribe(this, &TransitionOverlayViewMediator::OnShow);
    _onHide = _transitionOverlayHideSignal->Subscribe(this, &TransitionOverlayViewMediator::OnHide);
}

void TransitionOverlayViewMediator::OnRemove() {
    _transitionOverlayShowSignal->Unsubscribe(this, &TransitionOverlayViewMediator::OnShow);
    _transitionOverlayHideSignal->Unsubscribe(this, &TransitionOverlayViewMediator::OnHide);
}

void TransitionScene::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(SwitchSceneCommand::TransitionSceneName, [](Engine::Scene& scene) {
        Engine::Node& root = scene.CreateNode("Transition");
        root.AddComponent<Inject::SceneContext>(std::vector<Inject::SceneContext::Installer>{});
        Engine::Node& ui = scene.CreateNode("UI");
        UI::RectTransform::Ensure(ui);
        auto& canvas = ui.AddComponent<UI::Canvas>();
        canvas.SetSortingOrder(1000);  // above every scene's interface
        ui.AddComponent<UI::CanvasScaler>().SetUiScaleMode(UI::ScaleMode::ScaleWithScreenSize);
        auto& overlay = UI::RectTransform::CreateChild(ui, "TransitionOverlay");
        overlay.SetAnchors({0, 0}, {1, 1});
        overlay.SetSizeDelta({0, 0});
        auto& node = overlay.GetNode();
        node.AddComponent<UI::CanvasGroup>();
        auto& image = node.AddComponent<UI::Image>();
        image.SetColor(Render::Color{0.05f, 0.07f, 0.12f, 1.0f});
        node.AddComponent<TransitionOverlayView>();
        node.AddComponent<TransitionOverlayViewMediator>();
    });
}

}  // namespace Tidewell
