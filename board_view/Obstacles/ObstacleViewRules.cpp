/*
 * Holds the steps that obstacle and decorator views would otherwise repeat: animation queues,
 * tests on who removes a piece, and the end of a removal. FinishRemoval registers the answer with
 * Hold, then a routine waits, plays the sound, answers and disposes of the view.
 * ForgetWhenReleased covers the case of two views, a decorator and its content, being removed side
 * by side.
 */
#include "board_view/Obstacles/ObstacleViewRules.h"

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Police.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Waits.h"
#include "platform/skeleton/WaitForAnimationComplete.h"

#include <utility>

namespace Tidewell::Game {

void ObstacleViewRules::PlayOnceThenIdle(Skeleton::SkeletonAnimation* body, Skeleton::SkeletonAnimation* waves,
                                         const std::string& name, bool hasIdle, bool hasWaves) {
    PieceArt::PlayOnce(body, name);
    if (hasIdle) PieceArt::QueueLooping(body, IdleAnimationName);
    if (hasWaves && waves != nullptr) {
        PieceArt::PlayOnce(waves, name);
        PieceArt::QueueLooping(waves, IdleAnimationName);
    }
}

bool ObstacleViewRules::RemovedByDestroyer(const RemoveElementOptions& options) {
    // The cast of a null source gives null, so a removal without a source counts as neither a
    // destroyer's nor a booster's.
    return dynamic_cast<const Destroyer*>(options.Source.get()) != nullptr;
}

bool ObstacleViewRules::RemovedByBooster(const RemoveElementOptions& options) {
    const IElement* source = options.Source.get();
    return dynamic_cast<const Police*>(source) != nullptr || dynamic_cast<const Bomb*>(source) != nullptr;
}

int ObstacleViewRules::RemovalLayer(const RemoveElementOptions& options) {
    return RemovedByDestroyer(options) ? FieldViewUtils::Layers::Sand : FieldViewUtils::Layers::Animation;
}

void ObstacleViewRules::ResetSkeleton(Skeleton::SkeletonAnimation* skeleton) {
    if (skeleton == nullptr) return;
    skeleton->State().ClearTracks();
    skeleton->SetToSetupPose();
}

BaseElementView::Action ObstacleViewRules::ForgetWhenReleased(BaseDecoratorView& decorator, BaseElementView& wrapped) {
    // Both views are held as refs and looked up only when the content's removal ends. If either is
    // gone, or the decorator holds another view by then, nothing is changed.
    return [decorator = Engine::Ref<BaseDecoratorView>(decorator), wrapped = Engine::Ref<BaseElementView>(wrapped)] {
        BaseDecoratorView* owner = decorator.Get();
        BaseElementView* view = wrapped.Get();
        if (owner == nullptr || view == nullptr || owner->ElementView() != view) return;
        view->GetNode().SetParent(nullptr, true);
        view->SetDecorated(false);
        // The qualified call skips the overrides of derived decorators, such as
        // RopeDecoratorView's sibling and chip handling, and only clears the base's link.
        owner->BaseDecoratorView::SetElementView(nullptr);
    };
}

template <class Base>
void ObstacleRemovalView<Base>::FinishRemoval(std::shared_ptr<Skeleton::TrackEntry> entry, Action onComplete,
                                              double extraSeconds, const char* soundId) {
    const std::uint64_t id = this->Hold([onComplete] {
        if (onComplete) onComplete();
    });
    // The entry can be moved because nothing below uses it, but onComplete is copied for the
    // refused case.
    if (this->StartRoutine(FinishRemovalRoutine(id, std::move(entry), extraSeconds, soundId, onComplete)).IsValid())
        return;
    // Refused on a hidden view: it answers and goes at once.
    if (this->Release(id) && onComplete) onComplete();
    this->Dispose();
}

template <class Base>
Engine::Routine ObstacleRemovalView<Base>::FinishRemovalRoutine(std::uint64_t id,
                                                                std::shared_ptr<Skeleton::TrackEntry> entry,
                                                                double extraSeconds, const char* soundId,
                                                                Action onComplete) {
    if (entry) co_await Skeleton::WaitForAnimationComplete(entry);
    // The waits add up: with a 0.5 s animation and extraSeconds of 0.2, the sound and the answer
    // come about 0.7 s after the start.
    if (extraSeconds > 0) co_await Engine::WaitSeconds{extraSeconds};
    if (soundId != nullptr) this->PlaySound(soundId);
    if (this->Release(id) && onComplete) onComplete();
    this->Dispose();
}

template <class Base>
void ObstacleRemovalView<Base>::RemoveAtOnce(Action onComplete) {
    if (onComplete) onComplete();
    this->Dispose();
}

// The template's bodies are in this source file, so each base in use is instantiated here; a view
// on a further base needs its own line, or it will not link.
template class ObstacleRemovalView<BaseElementView>;
template class ObstacleRemovalView<BaseDecoratorView>;

}  // namespace Tidewell::Game
