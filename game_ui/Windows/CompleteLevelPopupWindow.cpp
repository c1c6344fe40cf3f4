/*
 * Plays the celebration of a won level and then takes the popup away. Initialize starts a routine
 * that sets up the skeleton animations, sends the captions rising and waits for the mascot's track
 * to end. The event raised there makes the mediator call Hide, whose completion closes the window
 * and fires the score signal. The window's fade and the captions' sequence sit in separate
 * handles, so one can be killed without stopping the other.
 */
#include "game_ui/Windows/CompleteLevelPopupWindow.h"

#include "commerce/Fly/FlyAlpha.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<CompleteLevelPopupWindow> registration;
const UI::ComponentRegistration<CompleteLevelPopupWindowMediator> mediatorRegistration;

using Purchasing::FlyAlpha::FadeWindow;

constexpr float CaptionRise = 300;  // units below its place a caption starts from
}  // namespace

// Looks the component up once and keeps the pointer. A node without a canvas group gets one added,
// so Show and Hide can fade it without a check.
UI::CanvasGroup& CompleteLevelPopupWindow::Group() {
    if (_canvasGroup == nullptr) {
        _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
        if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
    }
    return *_canvasGroup;
}

// A component already on the node wins, so the skeleton name is used only when there is none. Null
// means the part cannot play, and PopupRoutine then skips it and goes on with the others.
Skeleton::SkeletonGraphic* CompleteLevelPopupWindow::Animation(Engine::Node& node, const std::string& skeleton) {
    if (auto* animation = node.GetComponent<Skeleton::SkeletonGraphic>()) return animation;
    if (skeleton.empty() || !_resources) {
        Engine::Log::Error("The level-complete popup cannot load {0}", skeleton);
        return nullptr;
    }
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, skeleton);
    if (!data) return nullptr;  // logged by the reader
    auto& animation = node.AddComponent<Skeleton::SkeletonGraphic>(data.Data);
    animation.SetSortingLayerName("UI");
    return &animation;
}

void CompleteLevelPopupWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    Group();
    StartRoutine(PopupRoutine());
}

void CompleteLevelPopupWindow::RiseCaption(UI::Label& caption, double delay) {
    Engine::Node& node = caption.GetNode();
    // Read before the caption is moved, because this is where the tween must end. A caption laid
    // out at y = 100 starts transparent at y = -200, and OutBack carries it slightly past 100
    // before it settles.
    const Engine::Vector3 place = node.LocalPosition();
    node.SetLocalPosition(place - Engine::Vector3{0, CaptionRise, 0});
    Purchasing::FlyAlpha::Set(caption, 0);
    _captions.Insert(delay, Purchasing::FlyAlpha::Fade(caption, 1, 0.1));
    _captions.Insert(delay, Tween::MoveLocal(node, place, 0.3).SetEase(Tween::Ease::OutBack));
}

Engine::Routine CompleteLevelPopupWindow::PopupRoutine() {
    if (_audioPlayer) _audioPlayer->Play("fireworks_stat", false, false);
    Skeleton::SkeletonGraphic* mascot = nullptr;
    std::shared_ptr<Skeleton::TrackEntry> action;
    const Part parts[] = {{&*_mascot, &_mascotSkeleton},
                          {&*_fireworks, &_fireworksSkeleton},
                          {&*_flagsLeft, &_flagsSkeleton},
                          {&*_flagsRight, &_flagsSkeleton}};
    for (const Part& part : parts) {
        Skeleton::SkeletonGraphic* animation = Animation(*part.node, *part.skeleton);
        if (animation == nullptr) continue;
        animation->Initialize(true);
        auto entry = animation->State().SetAnimation(0, ActionAnimation, false);
        // The mascot's entry alone is kept, since its end decides when the popup is finished,
        // whatever the fireworks and flags are still doing.
        if (part.node == &*_mascot) {
            mascot = animation;
            action = entry;
        }
    }
    _captions.Kill();
    _captions = Tween::NewSequence();
    RiseCaption(*_captionLabelTop, 0.2);
    RiseCaption(*_captionLabelBottom, 0.25);
    _captions.SetTarget(GetNode());
    // With no mascot animation there is nothing to wait for, and the event is raised without the
    // wait.
    if (mascot != nullptr && action) co_await Skeleton::WaitForAnimationComplete(action);
    OnPopupAnimationFinish.Raise();
}

void CompleteLevelPopupWindow::Show(std::function<void()> onComplete) {
    UI::CanvasGroup& group = Group();
    group.SetAlpha(0.1f);
    // Stops a fade still in progress, so that two tweens do not drive the same alpha.
    _fade.Kill();
    _fade = FadeWindow(group, GetNode(), 1, ShowAnimationSpeed, std::move(onComplete)).SetDelay(ShowAnimationDely);
    PlayShowSound();
}

void CompleteLevelPopupWindow::Hide(std::function<void()> onComplete) {
    _fade.Kill();
    _fade = FadeWindow(Group(), GetNode(), 0, HideAnimationSpeed, std::move(onComplete));
    PlayHideSound();
}

void CompleteLevelPopupWindow::OnDestroy() {
    _captions.Kill();
    _fade.Kill();
    BaseWindow::OnDestroy();
}

void CompleteLevelPopupWindowMediator::OnRegister() {
    _connections.Add(View->OnPopupAnimationFinish.Add([this] {
        // The closure given to Hide runs later, so it holds a reference it can test and its own
        // share of the signal rather than this mediator.
        Engine::Ref<CompleteLevelPopupWindow> window(View);
        std::shared_ptr<AccureMovesScoreSignal> accrual = _accureMovesScoreSignal;
        View->Hide([window, accrual] {
            if (window) window->Close();
            if (accrual) accrual->Fire();
        });
    }));
}

}  // namespace Tidewell::Game
