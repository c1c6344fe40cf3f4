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
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"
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

void TransitionScene::RegisterComponents(UI::ComponentRegistry& registry) {
    registry.Register<TransitionOverlayView>("TransitionOverlayView");
    registry.Register<TransitionOverlayViewMediator>("TransitionOverlayViewMediator");
}

void TransitionScene::Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts) {
    scenes.RegisterScene(SwitchSceneCommand::TransitionSceneName, [&layouts](Engine::Scene& scene) {
        scene.CreateNode("Transition").AddComponent<Inject::SceneContext>(std::vector<Inject::SceneContext::Installer>{});
        (void)layouts.Instantiate(Layout, scene);  // a failure is logged; the switch goes on without the overlay
    });
}

}  // namespace Tidewell
