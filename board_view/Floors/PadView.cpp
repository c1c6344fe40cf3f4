/*
 * Runs a pad's two states on track 0 of one skeleton. Initialize loads the data and queues the
 * passive idle; FreePad later replaces it, using the idle flag Initialize stored, and leaves the
 * view in place.
 */
#include "board_view/Floors/PadView.h"

#include "board_view/BoardViewArt.h"
#include "board_view/FieldViewUtils.h"
#include "core/Random/LooksRandom.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<PadView> registration;

}  // namespace

void PadView::Awake() {
    _skeletonAnimation = GetNode().GetComponent<Skeleton::SkeletonAnimation>();
    if (_skeletonAnimation == nullptr) _skeletonAnimation = &GetNode().AddComponent<Skeleton::SkeletonAnimation>();
}

void PadView::Initialize(const Pad& pad, bool hasIdle) {
    _hasIdle = hasIdle;
    _skeletonAnimation->SetSkeletonData(BoardViewArt::LoadSkeleton(_services.Resources.get(), _skeleton));
    _skeletonAnimation->Initialize(true);
    if (hasIdle) {
        // The random start, up to 2 seconds, keeps pads from idling in step.
        _skeletonAnimation->State().AddAnimation(0, IdleBelowAnimationName, true,
                                                 LooksRandom::Shared().Range(0.0f, 2.0f));
    }
    SetLayer(FieldViewUtils::Layers::Floor + FieldViewUtils::Layers::GetLayerOffset(&pad));
}

void PadView::FreePad() {
    _skeletonAnimation->State().SetAnimation(0, ActionAnimationName, false);
    // Queued behind the transition; without idles the transition is the last thing played.
    if (_hasIdle) _skeletonAnimation->State().AddAnimation(0, IdleAboveAnimationName, true, 0);
    Play(whaleGoalSoundId);
}

}  // namespace Tidewell::Game
