#pragma once
// What the obstacle and decorator views share:
// - play once, then idle: a one-shot on track 0, posed at once, with "idle" looping after it (on the
//   body only with idles; on a shown waves skeleton always);
// - the sorting orders a removal takes: 600 under a passing destroyer, else 1400 over the board;
// - whose removal it is: a destroyer's pass, or a blast of the two boosters that take a decorator and its
//   content together;
// - the removal protocol's end (ObstacleRemovalView): wait for the destroy animation's first play-through, an
//   optional extra wait, the sound where the view has one at the end, the answer, then the release. The
//   answer comes once and before the release, also when the view is hidden or destroyed on the way;
// - a pooled skeletal view's reset on its way back to the pool.
#include "board/RemoveElementOptions.h"
#include "board_view/BaseDecoratorView.h"
#include "board_view/BaseElementView.h"
#include "platform/engine/Routine.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tidewell::Game {

class ObstacleViewRules {
public:
    static constexpr const char* IdleAnimationName = "idle";

    // `name` once on `body`, posed at once; "idle" queued looping after it with `hasIdle`. With `hasWaves`
    // the same on `waves`, where "idle" follows whatever `hasIdle` says. Either skeleton may be null.
    static void PlayOnceThenIdle(Skeleton::SkeletonAnimation* body, Skeleton::SkeletonAnimation* waves,
                                 const std::string& name, bool hasIdle, bool hasWaves);

    static bool RemovedByDestroyer(const RemoveElementOptions& options);
    // A Police or Bomb piece as the source: a decorator goes together with its content.
    static bool RemovedByBooster(const RemoveElementOptions& options);
    // 600 (`Sand`) when a destroyer passes, else 1400 (`Animation`).
    static int RemovalLayer(const RemoveElementOptions& options);

    // A pooled skeleton back at rest: no tracks, setup pose.
    static void ResetSkeleton(Skeleton::SkeletonAnimation* skeleton);

    // The completion a decorator hands its wrapped view's own removal: when that removal ends first, the
    // decorator only forgets the view (taken off its body), so the view is released once.
    static BaseElementView::Action ForgetWhenReleased(BaseDecoratorView& decorator, BaseElementView& wrapped);
};

// A view of the family on top of `Base` (BaseElementView, or BaseDecoratorView for the decorators).
template <class Base>
class ObstacleRemovalView : public Base {
public:
    using Action = BaseElementView::Action;

protected:
    // Ends a removal: waits until `entry` completes (a null entry: no wait), then `extraSeconds` of game
    // time when above 0, plays `soundId` when given, answers `onComplete` and releases the view. The first
    // step runs inside the call, so a removal without waits answers before this returns.
    void FinishRemoval(std::shared_ptr<Skeleton::TrackEntry> entry, Action onComplete, double extraSeconds = 0,
                       const char* soundId = nullptr);
    // Answers `onComplete`, then releases the view.
    void RemoveAtOnce(Action onComplete);

private:
    Engine::Routine FinishRemovalRoutine(std::uint64_t id, std::shared_ptr<Skeleton::TrackEntry> entry,
                                         double extraSeconds, const char* soundId, Action onComplete);
};

extern template class ObstacleRemovalView<BaseElementView>;
extern template class ObstacleRemovalView<BaseDecoratorView>;

}  // namespace Tidewell::Game
