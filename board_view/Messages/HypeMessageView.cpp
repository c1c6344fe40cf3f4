/*
 * Picks a praise animation from the points and plays it together with its sound. Awake must have
 * made the skeleton before Show is called: without one the sound still plays, but there is nothing
 * to wait for and the callback runs straight away. Show picks the name and hands the rest to
 * ShowRoutine, which plays, waits and then calls back.
 */
#include "board_view/Messages/HypeMessageView.h"

#include <fmt/format.h>

#include "board_view/Pieces/PieceArt.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<HypeMessageView> registration;
}  // namespace

std::string HypeMessageView::GetAnimationName(const std::vector<int>& hypePoints, int points) {
    const std::size_t n = hypePoints.size();
    // The first threshold only gates the praise; the list holds at most one more than there are names.
    for (std::size_t i = 0; i + 1 < n && i < animationNames.size(); ++i) {
        // Walks the thresholds from the highest down. With {10, 20, 30, 40}, 25 points fail 40 and
        // 30 and reach 20 at i = 2, which gives "cool"; 15 points reach none of the three and fall
        // through to "wow". The i + 1 < n test also keeps an empty list from being indexed.
        if (points >= hypePoints[n - 1 - i]) return animationNames[i];
    }
    return animationNames[0];
}

void HypeMessageView::Awake() {
    Engine::Node& on = _animation.Get() != nullptr ? *_animation.Get() : GetNode();
    _skeletonAnimation = Engine::Ref<Skeleton::SkeletonAnimation>(
        &PieceArt::SkeletonOn(on, PieceArt::Skeleton(_resources.get(), _skeleton)));
}

int HypeMessageView::Layer() const {
    const Skeleton::SkeletonAnimation* skeleton = Animation();
    return skeleton != nullptr ? skeleton->SortingOrder() : 0;
}

void HypeMessageView::SetLayer(int order) {
    if (Skeleton::SkeletonAnimation* skeleton = Animation()) skeleton->SetSortingOrder(order);
}

void HypeMessageView::Show(int points, std::function<void()> onComplete) {
    const std::vector<int> none;
    const std::string name = GetAnimationName(_settings != nullptr ? _settings->HypePoints : none, points);
    // A showing still waiting for its animation is dropped here, and its onComplete is not called.
    StopAllRoutines();
    StartRoutine(ShowRoutine(name, std::move(onComplete)));
}

// Both parameters are taken by value, since the coroutine goes on after Show's locals are gone.
Engine::Routine HypeMessageView::ShowRoutine(std::string name, std::function<void()> onComplete) {
    std::shared_ptr<Skeleton::TrackEntry> entry;
    if (Skeleton::SkeletonAnimation* skeleton = Animation()) {
        // Clearing the tracks and resetting the pose keeps an earlier animation from showing
        // through the new one.
        skeleton->State().ClearTracks();
        skeleton->SetToSetupPose();
        entry = PieceArt::PlayOnce(skeleton, name);
    }
    // The format string goes through fmt::runtime, so it is checked when it runs, not when it
    // compiles; "wow" gives "wow_sound".
    if (_audioPlayer != nullptr) _audioPlayer->Play(fmt::format(fmt::runtime(LabelSoundId), name), false, false);
    if (entry) co_await Skeleton::WaitForAnimationComplete(entry);
    if (onComplete) onComplete();
}

void HypeMessageView::Dispose() { Engine::Destroy(GetNode()); }

}  // namespace Tidewell::Game
