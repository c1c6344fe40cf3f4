/*
 * Shows a police boat on the board and plays its drive to an end point when it is used. Initialize
 * loads the skeleton for the boat's direction, SpawnElement holds it on a raised layer for one
 * fixed step, and RemovePoliceElement starts DriveRoutine, which runs, brakes and, unless it is a
 * hint, leaves the end point. Spawn and drive both register their completion with Hold and report
 * it only after a successful Release. The drive ends by disposing the view, and OnReturnedToPool
 * clears the skeleton for another use.
 */
#include "board_view/Pieces/PoliceView.h"

#include "board/Elements/Pieces/Police.h"
#include "board/Removal/RemovePoliceElementCommand.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

#include <cmath>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<PoliceView> registration;

}  // namespace

void PoliceView::Awake() {
    BaseElementView::Awake();
    // Creates the component without data; Initialize loads it once the direction is known.
    if (Engine::Node* node = _skeletonAnimation.Get()) _main = PieceArt::SkeletonOn(*node, nullptr);
}

void PoliceView::Initialize(const Police& police) {
    _hint = police.Hint;
    if (auto* main = Main()) {
        main->SetSkeletonData(PieceArt::Skeleton(
            Resources(), PieceArt::ByDirection(police.GetDirection(), _skeletonAnimationDown, _skeletonAnimationLeft,
                                               _skeletonAnimationUp, _skeletonAnimationRight)));
        main->Initialize(true);
    }
    InitLayer(FieldViewUtils::Layers::Messages);
    // Set after the skeleton is built, so that the half alpha applies to the finished one.
    if (_hint) SetAlpha(0.5F);
}

float PoliceView::Alpha() const {
    const auto* main = Main();
    return main != nullptr ? main->Alpha() : 1;
}

void PoliceView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
}

int PoliceView::Layer() const {
    const auto* main = Main();
    return main != nullptr ? main->SortingOrder() : 0;
}

void PoliceView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
}

void PoliceView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    // The held action repeats the last steps of SpawnRoutine, so whichever of the two ends the
    // spawn, an undecorated boat settles at Base + 1 and the caller is told. A decorated boat
    // keeps its layer throughout.
    const std::uint64_t id = Hold([this, onComplete] {
        if (!Decorated()) SetLayer(FieldViewUtils::Layers::Base + 1);
        if (onComplete) onComplete();
    });
    const bool started = StartRoutine(SpawnRoutine(id, onComplete)).IsValid();
    PlaySound(SpawnSoundId);
    if (!started && Release(id) && onComplete) onComplete();
}

Engine::Routine PoliceView::SpawnRoutine(std::uint64_t id, Action onComplete) {
    if (!Decorated()) SetLayer(FieldViewUtils::Layers::Messages);
    co_await Engine::WaitFixedStep{};
    if (!Decorated()) SetLayer(FieldViewUtils::Layers::Base + 1);
    if (Release(id) && onComplete) onComplete();
}

void PoliceView::RemovePoliceElement(const Police& police, Render::Vector2 endPosition,
                                     std::function<void(int)> onWaveExplode, Action onComplete) {
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    // The direction is read here and passed by value, so the routine does not depend on the Police
    // object across its waits. onComplete is copied, not moved, because the path below needs it if
    // the routine does not start.
    if (StartRoutine(DriveRoutine(id, police.GetDirection(), endPosition, std::move(onWaveExplode), onComplete))
            .IsValid())
        return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine PoliceView::DriveRoutine(std::uint64_t id, ElementDirection direction, Render::Vector2 endPosition,
                                         std::function<void(int)> onWaveExplode, Action onComplete) {
    Engine::Node& node = GetNode();
    // Every tween below reuses this z, so the drive changes the boat's place but not its depth.
    const float z = node.LocalPosition().z;
    const Render::Vector2 p{node.LocalPosition().x, node.LocalPosition().y};
    const Render::Vector2 e = endPosition;
    const float distance = (e - p).Length();
    // A drive to where it stands heads the police's own way, as the rules' drive does.
    const Render::Vector2 d = RemovePoliceElementCommand::DriveDirection(direction, p, e);
    // Going from (0, 0) to (5, 0) with direction (1, 0), the shift is (2.5, 0): the run ends at x
    // 2.5, the brake at 5, and the exit lies one tile beyond.
    const Render::Vector2 shift = d * BrakingDistance;
    const Render::Vector2 exit{e.x + d.x * FieldViewUtils::TileSize.x, e.y + d.y * FieldViewUtils::TileSize.y};

    PlaySound(ExplodeSoundId);
    // No skeleton means no entry, so this wait and the later clip waits are skipped and the drive
    // still reaches its end.
    if (auto start = PieceArt::PlayOnce(Main(), MoveStartAnimationName))
        co_await Skeleton::WaitForAnimationComplete(start);

    PieceArt::SetLooping(Main(), MoveAnimationName);
    const Render::Vector2 braking = e - shift;
    // Timed by the whole distance although it stops short of the end: 5 units take 5 × 0.03 = 0.15
    // seconds.
    Tween::Handle run =
        Tween::MoveLocal(node, {braking.x, braking.y, z}, distance * SecondsPerUnit).SetEase(Tween::Ease::Linear);
    // Called once the starting clip is over and the run has begun, but before the run is waited
    // for, so clearing goes on while the boat moves.
    if (!_hint && onWaveExplode) onWaveExplode(0);
    co_await Tween::WaitForCompletion{run};

    // This tween and the exit tween are not waited for; the clips set the pace. A braking clip
    // shorter than 0.285 seconds would let the next step begin while the boat is still sliding.
    Tween::MoveLocal(node, {e.x, e.y, z}, 0.285).SetEase(Tween::Ease::OutCubic);
    if (auto brake = PieceArt::PlayOnce(Main(), MoveFinishAnimationName))
        co_await Skeleton::WaitForAnimationComplete(brake);

    if (!_hint) {
        Tween::MoveLocal(node, {exit.x, exit.y, z}, 0.195).SetEase(Tween::Ease::InSine);
        if (auto leave = PieceArt::PlayOnce(Main(), DisappearAnimationName))
            co_await Skeleton::WaitForAnimationComplete(leave);
    }
    SetLayer(0);
    // The caller hears of the end before Dispose gives up the view, and only if the hold had not
    // been released already.
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

void PoliceView::OnReturnedToPool() {
    BaseElementView::OnReturnedToPool();
    if (auto* main = Main()) {
        // Tracks are cleared before the pose is reset, so no leftover clip can pose the boat again
        // in its next use.
        main->State().ClearTracks();
        main->SetToSetupPose();
    }
}

}  // namespace Tidewell::Game
