/*
 * Reports button presses by screen, marks a button through animator flags and turns or rests a
 * steering-wheel skeleton. Start and both steering methods go through LoadSteeringWheel, which
 * keeps the wheel once it has one, so a request may come before Start. Without a wheel the
 * steering methods do nothing, while the marking still works.
 */
#include "lobby/Screens/DownButtonsView.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DownButtonsView> registration;
}  // namespace

void DownButtonsView::Awake() {
    for (DownButton& button : _buttons) {
        const MovePanelScreen screen = button.Screen;
        _clicks.Add(button.Button->OnClick().AddListener([this, screen] { ButtonClick.Raise(screen); }));
        if (button.ActiveAtStart) {
            button.Animator->SetBool(AnimationActiveAtStart, true);
            button.Animator->SetBool(AnimationActive, true);
        }
    }
}

void DownButtonsView::AnimateButton(MovePanelScreen screen) {
    bool marked = false;
    for (DownButton& button : _buttons) {
        // A screen that no button has leaves all of them unmarked.
        const bool active = !marked && button.Screen == screen;
        marked = marked || active;
        button.Animator->SetBool(AnimationActive, active);
    }
}

void DownButtonsView::LoadSteeringWheel() {
    // A failed attempt leaves _wheel null, so the next call tries again.
    if (_wheel != nullptr) return;
    // A skeleton already on the node is used as it is; the sorting layer and caption settings
    // below apply to one made here.
    _wheel = _steeringWheel->GetComponent<Skeleton::SkeletonGraphic>();
    if (_wheel != nullptr || _steeringWheelSkeleton.empty()) return;
    if (!_resources) {
        Engine::Log::Error("The bottom buttons have no resources to load {0}", _steeringWheelSkeleton);
        return;
    }
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, _steeringWheelSkeleton);
    if (!data) return;  // logged by the reader
    _wheel = &_steeringWheel->AddComponent<Skeleton::SkeletonGraphic>(data.Data);
    _wheel->SetSortingLayerName("UI");
    _wheel->SetShowCaption(false);
}

void DownButtonsView::StartSteeringAnimation() {
    LoadSteeringWheel();
    if (_wheel == nullptr) return;
    _wheel->State().SetAnimation(0, SteeringAnimation, true);
    _wheel->Apply();
}

void DownButtonsView::StopSteeringAnimation() {
    LoadSteeringWheel();
    if (_wheel == nullptr) return;
    // Clearing the tracks ends the looped animation, so that it does not pose the wheel again
    // after the reset.
    _wheel->State().ClearTracks();
    _wheel->SetToSetupPose();
}

}  // namespace Tidewell::Meta
