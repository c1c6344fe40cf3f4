/*
 * Drives one oil tile from creation to removal. Awake finds or adds the skeleton, Initialize
 * chooses the trap or regular data and joins the shared oil overlay, and RemoveElement leaves the
 * overlay and ends in Dispose. The overlay is handed a raw pointer to this view, so Dispose
 * unregisters before it destroys the node.
 */
#include "board_view/Floors/OilView.h"

#include "board/Slot.h"
#include "board_view/BoardViewArt.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Overlays/CommonOilView.h"
#include "core/Random/LooksRandom.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<OilView> registration;

}  // namespace

void OilView::Awake() {
    _skeleton = GetNode().GetComponent<Skeleton::SkeletonAnimation>();
    if (_skeleton == nullptr) _skeleton = &GetNode().AddComponent<Skeleton::SkeletonAnimation>();
}

void OilView::Initialize(const Oil& oil, bool hasIdle) {
    _hasIdle = hasIdle;
    const std::shared_ptr<Slot> slot = oil.GetSlot();
    _hasTrap = slot != nullptr && slot->TrapLock;
    // No cell offset is added: an oil starts at 400 whatever its cell, and an animated removal
    // lifts it to 1400.
    SetLayer(FieldViewUtils::Layers::Floor);
    _skeleton->SetSkeletonData(
        BoardViewArt::LoadSkeleton(_services.Resources.get(), _hasTrap ? _oilTrap : _oilRegular));
    _skeleton->Initialize(true);
    if (_hasIdle) {
        if (_hasTrap) {
            _skeleton->State().SetAnimation(0, IdleAnimationName, true);
        } else {
            // Each completion queues the next single idle; the trapped oil's loop needs no such
            // handler.
            _restart = _skeleton->State().Complete.Add([this](Skeleton::TrackEntry&) { StartAnimation(); });
            StartAnimation();
        }
    }
    if (_services.CommonOil != nullptr) _services.CommonOil->Register(this);
}

void OilView::StartAnimation() {
    _skeleton->State().AddAnimation(0, IdleAnimationName, false, LooksRandom::Shared().Range(2.0f, 12.0f));
}

void OilView::Unregister() {
    if (_services.CommonOil != nullptr) _services.CommonOil->Unregister(this);
}

void OilView::RemoveElement(Action onComplete) {
    Play(DestroySoundId);
    if (_hasTrap) {
        Unregister();
        Dispose();
        if (onComplete) onComplete();
        return;
    }
    // Cut before the destroy animation starts, or its completion would queue another idle.
    _restart.Disconnect();
    SetLayer(FieldViewUtils::Layers::Animation);
    // The 3 has to match the length of DestroyAnimationNames.
    const std::string& name = DestroyAnimationNames[static_cast<std::size_t>(LooksRandom::Shared().Index(3))];
    std::shared_ptr<Skeleton::TrackEntry> entry = _skeleton->State().SetAnimation(0, name, false);
    Unregister();
    // The lambda captures nothing: view, entry and callback are parameters, which the coroutine
    // keeps in its frame after the lambda object is gone. A null entry skips the wait.
    StartRoutine([](OilView* self, std::shared_ptr<Skeleton::TrackEntry> played, Action done) -> Engine::Routine {
        if (played) co_await Skeleton::WaitForAnimationComplete(played);
        self->Dispose();
        if (done) done();
    }(this, std::move(entry), std::move(onComplete)));
}

void OilView::Dispose() {
    // RemoveElement has already unregistered when it gets here, so the overlay must accept a view
    // that has left.
    Unregister();
    _restart.Disconnect();
    _skeleton->State().ClearTracks();
    _skeleton->SetToSetupPose();
    BaseFloorView::Dispose();
}

float OilView::Alpha() const { return _skeleton->Alpha(); }
void OilView::SetAlpha(float alpha) { _skeleton->SetAlpha(alpha); }
int OilView::Layer() const { return _skeleton->SortingOrder(); }
void OilView::SetLayer(int layer) { _skeleton->SetSortingOrder(layer); }

}  // namespace Tidewell::Game
