/*
 * Plays the ceremony in which collected elements fly into the progress display and the stage's
 * prize is presented. The window borrows the lobby's prize and progress nodes: it saves the
 * prize's place, moves it under itself and raises both canvases. A routine then flies the resource
 * chip, animates the progress and brings the prize forward, after which taps open the gift box or
 * raise GetReward. The caller follows up with the hide methods and UpdateReward, which flies the
 * next prize back to its saved place. Closing or hiding returns a prize that is still borrowed.
 */
#include "events/Views/Common/EventRewardWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <typeinfo>

#include "commerce/Fly/FlyAlpha.h"
#include "commerce/Fly/FlyPath.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/i18n/Format.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/skeleton/WaitForAnimationEvent.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {

const UI::ComponentRegistration<EventRewardWindow> registration;

using Engine::Vector3;
using Localization::T;
namespace FlyAlpha = Purchasing::FlyAlpha;

// Reuses a component already on the node, so opening the window again on the same lobby nodes does
// not add a second canvas or group.
template <class T>
T& GetOrAdd(Engine::Node& node) {
    if (T* found = node.GetComponent<T>()) return *found;
    return node.AddComponent<T>();
}

// Layer and order are written even when overriding is turned off. A null canvas is ignored, so
// callers may pass a reference that has not been set or has expired.
void Lift(UI::Canvas* canvas, bool on, int order) {
    if (canvas == nullptr) return;
    canvas->SetOverrideSorting(on);
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(order);
}

// The node along a cubic curve in its parent's space.
Tween::Handle CurveLocal(Engine::Node& node, Vector3 from, Vector3 c1, Vector3 c2, Vector3 to, double seconds) {
    // The getter and the setter share this value through a shared_ptr, because both outlive this
    // call inside the tween. The node is held by a checked reference, so a step after its
    // destruction moves nothing.
    auto t = std::make_shared<float>(0.0f);
    Engine::Ref<Engine::Node> target(node);
    return Tween::To([t] { return *t; },
                     [t, target, from, c1, c2, to](float value) {
                         *t = value;
                         if (target) target->SetLocalPosition(Purchasing::FlyPath::Bezier(value, from, c1, c2, to));
                     },
                     1.0f, seconds)
        .SetTarget(node);
}

Tween::Handle FadeLabel(UI::Label& label, float alpha, double seconds) {
    return Purchasing::FlyAlpha::Fade(label, alpha, seconds);
}

}  // namespace

bool EventRewardWindow::ShouldReward() const {
    const EventRewardWindowOptions& options = *_windowOptions;
    // An engaged optional counts even when its list is empty, so a true result does not promise
    // that there is a booster to show.
    return options.InfinityLives > 0 || options.HardCurrency > 0 || options.BoostersTypes.has_value();
}

EventRewardView* EventRewardWindow::RewardView() const {
    Engine::Node* node = RewardObject();
    return node != nullptr ? node->GetComponent<EventRewardView>() : nullptr;
}

CascadeProgressView* EventRewardWindow::ProgressView() const {
    Engine::Node* node = ProgressObject();
    return node != nullptr ? node->GetComponent<CascadeProgressView>() : nullptr;
}

// The event has to be both a cascading award event and a progress source. A null event fails the
// casts as well, so it ends in the same exception.
const ICascadingAwardProgress& EventRewardWindow::Progress() const {
    const auto* progress = dynamic_cast<const ICascadingAwardProgress*>(_gameEvent);
    if (progress == nullptr || dynamic_cast<const CascadingAwardEvent*>(_gameEvent) == nullptr)
        throw std::invalid_argument("The event reward window needs a cascading award event");
    return *progress;
}

void EventRewardWindow::Initialize(std::shared_ptr<Tidewell::WindowOptions> options) {
    BaseWindow::Initialize(options);
    auto windowOptions = std::dynamic_pointer_cast<EventRewardWindowOptions>(options);
    if (!windowOptions) throw std::bad_cast();
    _windowOptions = windowOptions;
    _gameEvent = _windowOptions->GameEvent;
    if (ProgressObject() == nullptr) throw std::invalid_argument("The event reward window needs a progress object");
    // Called only for its exception: an unsuitable event is rejected here, before any lobby node
    // is moved, and not halfway through the animation.
    if (ShouldReward() || ShouldCharge()) (void)Progress();

    RewardViews.clear();
    _rewards.clear();
    _resourceTransform->SetActive(false);
    if (ShouldReward()) {
        if (RewardObject() == nullptr || RewardView() == nullptr)
            throw std::invalid_argument("The event reward window needs the stage's reward view");
        InitializeRewardObject();
        // This copy is what a tap later passes to GetReward, so the payout matches the stage that
        // was current when the window opened.
        _rewards = Progress().GetCurrentStageInfo().Awards;
        // Only a gift box needs the window's own reward views, which fly out of it. A single award
        // is shown by the borrowed lobby view itself, so the templates stay hidden.
        if (_rewards.size() > 1) InitializeRewardViews();
        else {
            _infinityLivesRewardView->GetNode().SetActive(false);
            _hardCurRewardView->GetNode().SetActive(false);
            _boosterRewardView->GetNode().SetActive(false);
        }
        _clickLabelText->SetText(T::GetString(_rewards.size() > 1 ? "Tap to Open!" : "Tap to Collect!"));
        RewardView()->DisableTooltip();
    } else {
        _infinityLivesRewardView->GetNode().SetActive(false);
        _hardCurRewardView->GetNode().SetActive(false);
        _boosterRewardView->GetNode().SetActive(false);
    }

    Engine::Node& progress = *ProgressObject();
    _progressObjectCanvas = &GetOrAdd<UI::Canvas>(progress);
    _progressObjectGroup = &GetOrAdd<UI::CanvasGroup>(progress);
    if (ShouldCharge()) InitializeProgressObject();

    FlyAlpha::Set(*_caption, 0);
    _canCollect = false;
    _canOpen = false;
    // Started last, because the routine relies on the saved positions, canvases and cleared tap
    // flags set above.
    StartRoutine(RewardAimationRoutine());
}

void EventRewardWindow::InitializeRewardObject() {
    Engine::Node& reward = *RewardObject();
    // Parent, scale and layout are recorded before anything is changed; ReturnRewardObject depends
    // on them to put the node back exactly.
    _rewardObjectOriginalParent = reward.Parent();
    _rewardObjectHomeScale = reward.LocalScale();
    const Vector3 world = reward.WorldPosition();
    UI::RectTransform& rect = UI::RectTransform::Ensure(reward);
    _rewardObjectHome = {rect.AnchorMin(), rect.AnchorMax(), rect.SizeDelta(), rect.AnchoredPosition()};
    // The resolved size is read while the old anchors still apply. With stretched anchors the size
    // delta is only a difference from the parent: in a parent 300 wide, a delta of -20 means a
    // width of 280, and 280 is the delta needed once the anchors meet in one point.
    const Render::Vector2 size = rect.Size();
    reward.SetParent(&GetNode(), true);
    // Anchored to the window's centre, so window space is where it stands.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // Changing anchors and size can shift the node, so its world position is put back before the
    // local one is read as the target of the return flight.
    reward.SetWorldPosition(world);
    reward.SetSiblingIndex(3);
    _rewardObjectOriginalPosition = reward.LocalPosition();
    _rewardObjectCanvas = &GetOrAdd<UI::Canvas>(reward);
    _rewardObjectGroup = &GetOrAdd<UI::CanvasGroup>(reward);
    // Order 1000 keeps the prize above the progress display, which is raised to 900.
    Lift(_rewardObjectCanvas.Get(), true, 1000);
}

void EventRewardWindow::InitializeRewardViews() {
    const EventRewardWindowOptions& options = *_windowOptions;
    if (options.InfinityLives < 1) {
        _infinityLivesRewardView->GetNode().SetActive(false);
    } else {
        _infinityLivesRewardView->Initialize(options.InfinityLives);
        RewardViews.push_back(&*_infinityLivesRewardView);
    }
    if (options.HardCurrency < 1) {
        _hardCurRewardView->GetNode().SetActive(false);
    } else {
        _hardCurRewardView->Initialize(options.HardCurrency);
        RewardViews.push_back(&*_hardCurRewardView);
    }
    const std::vector<Game::BoosterType> boosters = options.BoostersTypes.value_or(std::vector<Game::BoosterType>{});
    if (boosters.empty()) {
        _boosterRewardView->GetNode().SetActive(false);
        return;
    }
    // Counts equal boosters in order of first appearance: {Joker, Bomb, Joker} becomes (Joker, 2),
    // (Bomb, 1). The linear search keeps that order, which also decides the places in the fan.
    std::vector<std::pair<Game::BoosterType, int>> groups;
    for (Game::BoosterType type : boosters) {
        auto found =
            std::find_if(groups.begin(), groups.end(), [type](const auto& group) { return group.first == type; });
        if (found != groups.end()) ++found->second;
        else groups.emplace_back(type, 1);
    }
    Engine::Node& source = _boosterRewardView->GetNode();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The first kind uses the template itself and only later kinds need a copy, so one kind of
        // booster shows even without a layout loader.
        Purchasing::BoosterWithAmountRewardView* view = &*_boosterRewardView;
        if (i > 0) {
            if (!_layouts) {
                Engine::Log::Error("The event reward window has no layout loader to show booster {0}",
                                   static_cast<int>(groups[i].first));
                continue;
            }
            UI::LayoutResult copy = _layouts->Copy(source, source.Parent());
            view = copy.RootComponent<Purchasing::BoosterWithAmountRewardView>();
            if (view == nullptr) continue;  // logged by the loader
        }
        view->GetNode().SetSiblingIndex(2);
        view->Initialize(groups[i].first, groups[i].second);
        RewardViews.push_back(view);
    }
}

void EventRewardWindow::InitializeProgressObject() {
    PlaySound(ChaseElementAppearSoundId);
    const auto* cascade = dynamic_cast<const CascadingAwardEvent*>(_gameEvent);
    const int resource = cascade != nullptr ? cascade->Resource() : 0;
    // Resource 2 is red and 3 is yellow; any other number, including the fallback 0, gets the
    // seagull sprite.
    _resource->SetSprite(resource == 2 ? _resourceRed : resource == 3 ? _resourceYellow : _resourceSeagull);
    _resourceCount->SetText(I18n::Format("{0}", _windowOptions->ResourceCount));
    Lift(_progressObjectCanvas.Get(), true, 900);
    Engine::Node& progress = *ProgressObject();
    const Vector3 local = GetNode().InverseTransformPoint(progress.WorldPosition());
    auto* rect = progress.GetComponent<UI::RectTransform>();
    const float width = rect != nullptr ? rect->Size().x : 0;
    // Despite its name, this is where the chip lands, in window space. A display 300 wide whose
    // origin is at y 400 gives x = -150 + 75 = -75 and y = 350.
    _progressObjectOriginalPosition = {-width / 2 + 75, local.y - 50, local.z};
    Lift(&*_resourceCanvas, true, 1000);
}

void EventRewardWindow::PlaySound(const char* soundId) {
    if (_audioPlayer) _audioPlayer->Play(soundId, false, false);
}

Engine::Routine EventRewardWindow::RewardAimationRoutine() {
    // The progress display must not react to touches while the window is using it;
    // GiveBackLobbyObjects makes it interactable again.
    if (_progressObjectGroup) _progressObjectGroup->SetInteractable(false);
    co_await Engine::WaitSeconds{0.1};
    co_await Engine::WaitSeconds{0.25};

    // Without collected elements the chip stays hidden, and the progress display is neither bumped
    // nor animated.
    if (_windowOptions->ResourceCount >= 1) {
        Engine::Node& chip = *_resourceTransform;
        chip.SetActive(true);
        chip.SetLocalScale({0.75f, 0.75f, 0.75f});
        _resourceGroup->SetAlpha(0);
        Tween::Handle pop = Tween::Scale(chip, 1.0f, 0.65).SetEase(Tween::Ease::OutElastic);
        FlyAlpha::Fade(*_resourceGroup, 1, 0.05).SetEase(Tween::Ease::Linear).SetTarget(GetNode());
        co_await Tween::WaitForCompletion{pop};
        // Read only after the pop has finished, so the curve starts from where the chip then
        // stands.
        const Vector3 from = chip.LocalPosition();
        const Vector3 to = _progressObjectOriginalPosition;
        Tween::Handle path =
            CurveLocal(chip, from, {-200, 0, 0}, to + Vector3{0, -200, 0}, to, 0.55).SetEase(Tween::Ease::InCubic);
        Tween::Scale(chip, 0.35f, 0.55).SetEase(Tween::Ease::InCubic);
        co_await Tween::WaitForCompletion{path};
        Lift(&*_resourceCanvas, false, 0);
        chip.SetActive(false);
        if (CascadeProgressView* progress = ProgressView()) {
            progress->Bump();
            const ICascadingAwardProgress& ladder = Progress();
            co_await Tween::WaitForCompletion{progress->AnimateStageProgress(
                ladder.CurrentElementCount(), ladder.PrevElementCount(), ladder.MaxEementCount())};
        }
    }

    // With no prize the routine ends here. Both tap flags are still false, so taps do nothing, and
    // UpdateProgress is raised only after the backdrop has faded.
    if (!ShouldReward() || _rewards.empty()) {
        if (ShouldReward()) {
            // The stage has no prize to show: nothing is granted and nothing flies.
            Engine::Log::Error("The event reward window has no prize of the current stage to hand out");
        }
        co_await Tween::WaitForCompletion{
            FlyAlpha::Fade(*_backdrop, 0, 0.25).SetEase(Tween::Ease::InOutCubic).SetTarget(GetNode())};
        UpdateProgress.Raise();
        co_return;
    }

    co_await Engine::WaitSeconds{0.2};
    Lift(_progressObjectCanvas.Get(), false, 0);
    PlaySound(ChaseRewardAppearSoundId);
    Engine::Node& reward = *RewardObject();
    const bool several = _rewards.size() > 1;
    // A gift box stops 191 below the centre, leaving room for the rewards that fan out of it; a
    // single prize goes to the centre itself.
    const Vector3 end = several ? Vector3{0, -191, 0} : Vector3{0, 0, 0};
    Tween::Handle path = CurveLocal(reward, reward.LocalPosition(), _rewardObjectOriginalPosition + Vector3{0, -200, 0},
                                    end + Vector3{200, 0, 0}, end, 0.55)
                             .SetEase(Tween::Ease::InOutCubic);
    Tween::Scale(reward, 1.0f, 0.55).SetEase(Tween::Ease::InOutCubic);
    if (several) Tween::Scale(RewardView()->MultipleRewardNode(), 0.9f, 0.55).SetEase(Tween::Ease::InOutCubic);
    co_await Tween::WaitForCompletion{path};

    co_await Engine::WaitSeconds{0.05};
    FlyAlpha::Set(*_caption, 0);
    FadeLabel(*_caption, 1, 0.35).SetEase(Tween::Ease::InOutCubic).SetTarget(GetNode());
    Tween::MoveLocalY(*_clickLabel, _clickLabel->LocalPosition().y + 120, 0.35).SetEase(Tween::Ease::InOutCubic);
    // Taps are ignored until this second is over, well after the 0.35 second fade of the caption
    // and rise of the click label.
    co_await Engine::WaitSeconds{1};
    if (several) _canOpen = true;
    else _canCollect = true;
}

void EventRewardWindow::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    if (_canCollect) {
        // The flag is cleared before the event is raised, so a second tap, or a handler that leads
        // back here, cannot hand out the same awards twice.
        _canCollect = false;
        GetReward.Raise(_rewards);
        return;
    }
    if (_canOpen) {
        // Opening is also allowed only once. Collecting stays blocked until the fan animation sets
        // _canCollect on completion.
        _canOpen = false;
        _clickLabelText->SetText(T::GetString("Tap to Collect!"));
        StartRoutine(ShowRewardAnimation());
    }
}

Engine::Routine EventRewardWindow::ShowRewardAnimation() {
    Skeleton::SkeletonGraphic* box = RewardView() != nullptr ? RewardView()->MultipleRewardSpine() : nullptr;
    std::shared_ptr<Skeleton::TrackEntry> opening;
    if (box != nullptr) {
        // The wait is created before the animation starts, so that an early spawn event is not
        // missed. It is awaited only if the animation did start, since otherwise the event might
        // never come.
        Skeleton::WaitForAnimationEvent spawned(box->State(), "boosters_spawn");
        opening = box->State().SetAnimation(0, "action_in", false);
        if (opening) co_await spawned;
    }

    for (Purchasing::BaseRewardView* view : RewardViews) view->GetNode().SetActive(true);
    Tween::Sequence timeline = Tween::NewSequence();
    const auto count = static_cast<int>(RewardViews.size());
    for (int i = 0; i < count; ++i) {
        // Spreads the views evenly around the vertical: three views get minus one step, 0 and plus
        // one step, while two get minus and plus half a step.
        const float angle =
            (rewardAngleStep * static_cast<float>(i) - rewardAngleStep * static_cast<float>(count - 1) / 2) *
            std::numbers::pi_v<float> / 180;
        const Vector3 point{-rewardFinalPosition.y * std::sin(angle), rewardFinalPosition.y * std::cos(angle), 0};
        // Widens the arc sideways by a quarter. With a radius of 200 and an angle of 30 degrees,
        // the point is about (-100, 173) and the landing (-125, 173).
        const Vector3 landing = point + Vector3{0.25f * point.x, 0, 0};
        // Starts are 0.075 seconds apart and each flight takes 0.25, so three views have all
        // landed after 0.15 + 0.25 = 0.4 seconds.
        timeline.Insert(i * 0.075,
                        Tween::MoveLocal(RewardViews[i]->GetNode(), landing, 0.25).SetEase(Tween::Ease::OutBack));
    }
    // The callback holds a checked reference, since the window may be gone before the timeline
    // completes.
    Engine::Ref<EventRewardWindow> self(this);
    timeline.SetTarget(GetNode()).OnComplete([self] {
        if (!self) return;
        self->_canCollect = true;
        self->BoxOpen.Raise();
    });

    // Once the opening has played to its end, the box loops its middle animation until HideBox
    // replaces it on the same track.
    if (opening) {
        co_await Skeleton::WaitForAnimationComplete(opening);
        box->State().ClearTracks();
        box->State().SetAnimation(0, "action_middle", true);
    }
}

void EventRewardWindow::HideLabels() {
    FadeLabel(*_caption, 0, 0.25).SetEase(Tween::Ease::InOutCubic).SetTarget(GetNode());
    // Undoes the rise of 120 made when the label appeared, so it assumes that the label has
    // already been raised.
    Tween::MoveLocalY(*_clickLabel, _clickLabel->LocalPosition().y - 120, 0.25).SetEase(Tween::Ease::InOutCubic);
    FlyAlpha::Fade(*_backdrop, 0, 0.25).SetEase(Tween::Ease::InOutCubic).SetTarget(GetNode());
}

std::shared_ptr<Skeleton::TrackEntry> EventRewardWindow::HideBox() {
    Skeleton::SkeletonGraphic* box = RewardView() != nullptr ? RewardView()->MultipleRewardSpine() : nullptr;
    if (box == nullptr) return nullptr;
    // The track entry is returned so that the caller can wait for the closing animation; it is
    // null when there is no box.
    return box->State().SetAnimation(0, "action_out", false);
}

Tween::Sequence EventRewardWindow::UpdateReward(const RewardValues& rewardValuePoints,
                                                const std::vector<int>& rewardValueSkins) {
    Lift(_progressObjectCanvas.Get(), true, 900);
    _canCollect = false;
    _canOpen = false;
    Tween::Sequence timeline = Tween::NewSequence();
    EventRewardView* view = RewardView();
    if (view == nullptr) return timeline;

    // Reads the stage that is current at this moment, so the event has to have moved on already
    // for the next prize to appear.
    _rewards = Progress().GetCurrentStageInfo().Awards;
    view->UpdateReward(_rewards, rewardValuePoints, rewardValueSkins);
    Engine::Node& reward = view->GetNode();
    reward.SetActive(true);
    if (Skeleton::SkeletonGraphic* box = view->MultipleRewardSpine(); box != nullptr && box->IsValid()) {
        // Clears the pose left by the previous box animation, so the next prize starts from its
        // setup pose.
        box->State().ClearTracks();
        box->SetToSetupPose();
    }
    reward.SetLocalScale({1, 1, 1});
    reward.SetLocalPosition({0, 0, 0});
    if (_rewardObjectGroup) _rewardObjectGroup->SetAlpha(0);

    if (_rewardObjectGroup)
        timeline.Append(FlyAlpha::Fade(*_rewardObjectGroup, 1, 0.25).SetEase(Tween::Ease::InOutCubic));
    const Vector3 home = _rewardObjectOriginalPosition;
    // The flight in reverse: from the centre back to the position saved in InitializeRewardObject.
    // It follows the 0.25 second fade, and the scalings joined below run alongside it, about 0.8
    // seconds in all.
    timeline.Append(CurveLocal(reward, {0, 0, 0}, {0, 200, 0}, home + Vector3{-200, 0, 0}, home, 0.55)
                        .SetEase(Tween::Ease::InOutCubic));
    timeline.Join(Tween::Scale(reward, 0.4f, 0.55).SetEase(Tween::Ease::InOutCubic));
    if (!_rewards.empty())
        timeline.Join(Tween::Scale(view->MultipleRewardNode(), 0.65f, 0.55).SetEase(Tween::Ease::InOutCubic));

    Engine::Ref<EventRewardWindow> self(this);
    timeline.SetTarget(GetNode()).OnComplete([self] {
        if (!self) return;
        Lift(self->_rewardObjectCanvas.Get(), true, 1000);
        self->ReturnRewardObject();
        const ICascadingAwardProgress& ladder = self->Progress();
        // Elements beyond the stage's maximum are cut off: 7 of 5 animates to 5. With none carried
        // over, the progress animation is skipped.
        const int carried = std::min(ladder.CurrentElementCount(), ladder.MaxEementCount());
        if (carried != 0) {
            if (CascadeProgressView* progress = self->ProgressView())
                progress->AnimateStageProgress(carried, ladder.PrevElementCount(), ladder.MaxEementCount());
        }
    });
    return timeline;
}

void EventRewardWindow::ReturnRewardObject() {
    Engine::Node* reward = RewardObject();
    // Returning is done once: when the node is no longer a child of the window, a further call
    // changes nothing. If the original parent is gone, the node stays where it is.
    if (reward == nullptr || reward->Parent() != &GetNode()) return;
    if (!_rewardObjectOriginalParent) return;
    reward->SetParent(_rewardObjectOriginalParent.Get(), false);
    UI::RectTransform& rect = UI::RectTransform::Ensure(*reward);
    // Anchors come first, because the size delta and the anchored position are measured against
    // them.
    rect.SetAnchors(_rewardObjectHome.anchorMin, _rewardObjectHome.anchorMax);
    rect.SetSizeDelta(_rewardObjectHome.sizeDelta);
    rect.SetAnchoredPosition(_rewardObjectHome.anchoredPosition);
    reward->SetLocalScale(_rewardObjectHomeScale);
}

Engine::Node* EventRewardWindow::CopyRewardObject() {
    Engine::Node* reward = RewardObject();
    if (reward == nullptr) return nullptr;
    if (!_layouts) {
        Engine::Log::Error("The event reward window has no layout loader to fly its prize");
        return nullptr;
    }
    UI::LayoutResult copy = _layouts->Copy(*reward, reward->Parent());
    return copy.Root();
}

void EventRewardWindow::ReleaseCanvases() {
    Lift(_rewardObjectCanvas.Get(), false, 0);
    Lift(_progressObjectCanvas.Get(), false, 0);
}

void EventRewardWindow::OnClose() { GiveBackLobbyObjects(); }

void EventRewardWindow::GiveBackLobbyObjects() {
    if (_progressObjectGroup) _progressObjectGroup->SetInteractable(true);
    // Closed early (popped by another caller): the lobby keeps its prize display, in place.
    Engine::Node* reward = RewardObject();
    if (reward != nullptr && reward->Parent() == &GetNode() && _rewardObjectOriginalParent) {
        // Running tweens are stopped before the node goes home, otherwise they would keep moving
        // and scaling it inside the lobby.
        Tween::KillTweensOf(*reward);
        if (EventRewardView* view = RewardView()) Tween::KillTweensOf(view->MultipleRewardNode());
        ReturnRewardObject();
        reward->SetActive(true);
        // UpdateReward makes the prize transparent before fading it in, so a close during that
        // fade would leave it invisible without this.
        if (_rewardObjectGroup) _rewardObjectGroup->SetAlpha(1);
        ReleaseCanvases();
    }
}

// There is no opening transition here, so completion is reported at once; the ceremony was already
// started by Initialize.
void EventRewardWindow::Show(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void EventRewardWindow::Hide(std::function<void()> onComplete) {
    // The lobby has its nodes back before the callback runs. A later OnClose repeats the call
    // harmlessly, as the prize is no longer under the window.
    GiveBackLobbyObjects();
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Events
