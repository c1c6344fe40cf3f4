/*
 * Drives the body, waves and mark skeletons of a chip from a few stored flags. Awake attaches the
 * skeletons, Initialize copies the chip's state, and Redirect then gives the body and waves the
 * art for a direction. One-shot animations are mostly followed by a queued idle loop, and the
 * waves are animated only while _hasWaves is set. Removal normally runs as a routine that waits
 * for the destroy animation, and OnReturnedToPool clears what the next use must not inherit.
 */
#include "board_view/Pieces/ChipView.h"

#include "board/Elements/Pieces/Chip.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "core/Random/LooksRandom.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ChipView> registration;

}  // namespace

const char* ChipView::SkinOf(ElementColor color) {
    // A colour for which ColorSkin gives null ends in an exception, so Redirect and Initialize can
    // throw too.
    if (const char* skin = PieceArt::ColorSkin(color)) return skin;
    throw std::logic_error("Unknown element type");
}

void ChipView::Awake() {
    BaseElementView::Awake();
    // The body and waves start without data because theirs depends on the direction and comes with
    // Redirect. The mark has one set of data, so it is loaded here and hidden until needed.
    if (Engine::Node* node = MainSkeleton.Get()) _main = PieceArt::SkeletonOn(*node, nullptr);
    if (Engine::Node* node = SkeletonWavesAnimation.Get()) _waves = PieceArt::SkeletonOn(*node, nullptr);
    if (Engine::Node* node = _markAnimation.Get()) {
        _markSkeletonAnimation = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _markSkeleton));
        node->SetActive(false);
    }
}

void ChipView::Initialize(const Chip& chip, bool hasWaves, bool hasIdle) {
    _hasWaves = hasWaves;
    _hasIdle = hasIdle;
    // These fields must be set before the calls below: Redirect reads _color for the skin and
    // _hint for the alpha, and SetLayer and SetAlpha skip the mark unless _mark is set.
    _mark = chip.Mark;
    _color = chip.Color;
    _hint = chip.Hint;
    if (_mark) {
        if (Engine::Node* node = _markAnimation.Get()) node->SetActive(true);
        if (auto* mark = Mark()) mark->Initialize(true);
    }
    Redirect(chip.GetDirection());
    InitLayer(FieldViewUtils::Layers::Base);
    // Switched both ways, since a pooled view may have had the other setting in its last use.
    if (Engine::Node* node = SkeletonWavesAnimation.Get()) node->SetActive(hasWaves);
}

void ChipView::Redirect(ElementDirection direction) {
    PieceArt::Redirect(Main(), Resources(), direction, _skeletonAnimationDown, _skeletonAnimationLeft,
                       _skeletonAnimationUp, _skeletonAnimationRight, SkinOf(_color));
    PieceArt::Redirect(Waves(), Resources(), direction, _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft,
                       _skeletonWavesAnimationUp, _skeletonWavesAnimationRight);
    // Initialize sets no alpha itself, so a hint copy gets its half alpha from this line.
    if (_hint) SetAlpha(0.5F);
}

float ChipView::Alpha() const { return PieceArt::AlphaOf(Main()); }

void ChipView::SetAlpha(float alpha) {
    if (auto* main = Main()) main->SetAlpha(alpha);
    if (auto* waves = Waves()) waves->SetAlpha(alpha);
    if (_mark)
        if (auto* mark = Mark()) mark->SetAlpha(alpha);
}

int ChipView::Layer() const { return PieceArt::OrderOf(Main()); }

void ChipView::SetLayer(int layer) {
    if (auto* main = Main()) main->SetSortingOrder(layer);
    // The waves keep a fixed order whatever layer is asked for, while the mark sits one above the
    // body: layer 10 puts it at 11.
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
    if (_mark)
        if (auto* mark = Mark()) mark->SetSortingOrder(layer + 1);
}

void ChipView::PlayAnimation(const std::string& name) {
    PieceArt::PlayOnce(Main(), name);
    // Without _hasIdle nothing is queued behind the body's animation; the waves queue their idle
    // whenever they are on.
    if (_hasIdle) PieceArt::QueueLooping(Main(), IdleAnimationName);
    if (_hasWaves) {
        PieceArt::PlayOnce(Waves(), name);
        PieceArt::QueueLooping(Waves(), IdleAnimationName);
    }
}

void ChipView::StartMove() {
    if (const auto* main = Main()) {
        const std::string& current = main->AnimationName();
        // A repeated call during a move would restart the loop and its sound, and a chip on its
        // way out would lose its exit animation.
        if (current == MovingAnimationName || current == DisappearAnimationName) return;
    }
    PlaySound(StartMoveSoundId);
    PieceArt::SetLooping(Main(), MovingAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), MovingAnimationName);
    if (_mark) PieceArt::SetLooping(Mark(), MarkMoveAnimationName);
}

void ChipView::StopMove(ElementDirection direction, Action onComplete) {
    PlaySound(CollisionSoundId);
    PlayAnimation(MoveFinishAnimationName);
    // The mark has looped its move animation since StartMove, so it is put back to idle here.
    if (_mark && _hasIdle) PieceArt::SetLooping(Mark(), IdleAnimationName);
    BaseElementView::StopMove(direction, std::move(onComplete));
}

void ChipView::Bump(ElementDirection direction) {
    if (_hasWaves) {
        PieceArt::PlayOnce(Waves(), TouchAnimationName);
        PieceArt::QueueLooping(Waves(), IdleAnimationName);
    }
    BaseElementView::Bump(direction);
}

void ChipView::Disappear(float velocity) {
    auto exit = [velocity](Skeleton::SkeletonAnimation* skeleton) {
        if (auto entry = PieceArt::PlayOnce(skeleton, DisappearAnimationName, 1)) {
            // The exit speeds up with the chip: a velocity equal to the factor plays at normal
            // speed, twice the factor at double speed. Playback begins at DisappearAnimStartTime
            // rather than at the first frame.
            entry->SetTimeScale(velocity / DisappearVelocityFactor);
            entry->SetTrackTime(DisappearAnimStartTime);
        }
    };
    exit(Main());
    if (_hasWaves) exit(Waves());
}

void ChipView::PoseForReveal() {
    if (auto* main = Main()) main->State().ClearTracks();
    if (auto* waves = Waves()) waves->State().ClearTracks();
    SetAlpha(0);
}

void ChipView::Reveal(bool isDecorated) {
    BaseElementView::Reveal(isDecorated);
    // A hint copy keeps its half alpha.
    SetAlpha(_hint ? 0.5F : 1);
    // A decorated reveal plays the spawn animation with no idle queued and leaves the mark alone;
    // Decorate can start the mark's idle.
    if (isDecorated) {
        PieceArt::PlayOnce(Main(), RevealAnimationName);
        if (_hasWaves) PieceArt::PlayOnce(Waves(), RevealAnimationName);
        return;
    }
    PlayAnimation(RevealAnimationName);
    if (_mark) StartRoutine(MarkRevealRoutine());
}

Engine::Routine ChipView::MarkRevealRoutine() {
    auto* mark = Mark();
    if (mark == nullptr) co_return;
    // The mark is lifted to the animation layer while it spawns and lowered again after the wait.
    mark->SetSortingOrder(FieldViewUtils::Layers::Animation);
    auto entry = PieceArt::PlayOnce(mark, RevealAnimationName);
    co_await Skeleton::WaitForAnimationComplete(entry);
    // Fetched again because the skeleton may have gone while the routine was suspended.
    if (auto* still = Mark()) {
        still->SetSortingOrder(LayerOffset + FieldViewUtils::Layers::Base);
        if (_hasIdle) PieceArt::SetLooping(still, IdleAnimationName);
    }
}

void ChipView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    if (_hasIdle) PieceArt::SetLooping(Main(), IdleAnimationName);
    if (_hasWaves) PieceArt::SetLooping(Waves(), IdleAnimationName);
    if (onComplete) onComplete();
}

void ChipView::Touch() {
    PlayAnimation(TouchAnimationName);
    PlaySound(TouchSoundId);
}

void ChipView::Hint() { PlayAnimation(HintAnimationName); }

void ChipView::RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) {
    (void)options;
    // An inactive view or a hint copy skips the routine, so onComplete and Dispose run before this
    // call returns.
    if (IsActive() && !_hint) {
        const std::uint64_t id = Hold([onComplete] {
            if (onComplete) onComplete();
        });
        if (StartRoutine(RemovalRoutine(id, ignoreDestroyAinmation, onComplete)).IsValid()) return;
        // The result is not needed, since the lines below report completion directly.
        Release(id);
    }
    if (onComplete) onComplete();
    Dispose();
}

Engine::Routine ChipView::RemovalRoutine(std::uint64_t id, bool ignoreDestroyAinmation, Action onComplete) {
    if (ignoreDestroyAinmation) {
        // Skipping the animation still takes one frame, so completion is not immediate.
        co_await Engine::WaitFrame{};
    } else {
        // With three names the pick has to be 0, 1 or 2; at() throws on anything beyond.
        const int pick = LooksRandom::Shared().Range(0, static_cast<int>(DestroyAnimationNames.size()));
        auto entry = PieceArt::PlayOnce(Main(), DestroyAnimationNames.at(static_cast<std::size_t>(pick)));
        if (_hasWaves && Waves() != nullptr && Waves()->AnimationName() == MovingAnimationName)
            PieceArt::PlayOnce(Waves(), MoveFinishAnimationName);
        // If no animation started there is nothing to wait for, and completion follows directly.
        if (entry) co_await Skeleton::WaitForAnimationComplete(entry);
    }
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

void ChipView::Decorate() {
    if (_mark && _hasIdle) PieceArt::SetLooping(Mark(), IdleAnimationName);
}

void ChipView::SpawnMark() {
    Engine::Node* node = _markAnimation.Get();
    auto* mark = Mark();
    if (node == nullptr || mark == nullptr) return;
    // _mark is not changed here, so on a chip that had none SetLayer and SetAlpha keep passing
    // this mark by and it stays at SpawnedMarkOrder.
    mark->SetSortingOrder(SpawnedMarkOrder);
    node->SetActive(true);
    mark->Initialize(true);
    PieceArt::PlayOnce(mark, RevealAnimationName);
    if (_hasIdle) PieceArt::QueueLooping(mark, IdleAnimationName);
}

void ChipView::RemoveMark() {
    if (Engine::Node* node = _markAnimation.Get()) node->SetActive(false);
}

void ChipView::OnReturnedToPool() {
    BaseElementView::OnReturnedToPool();
    for (auto* skeleton : {Main(), Waves()}) {
        if (skeleton == nullptr) continue;
        skeleton->State().ClearTracks();
        skeleton->SetToSetupPose();
    }
    if (_mark)
        if (auto* mark = Mark()) {
            mark->State().ClearTracks();
            mark->SetToSetupPose();
        }
    // Cleared only after the block above, which needs the flag to know whether the mark's tracks
    // want resetting.
    _mark = false;
    GetNode().SetLocalScale(Engine::Vector3::One());
    // Runs whatever _mark was, so a mark shown by SpawnMark is hidden as well.
    RemoveMark();
}

}  // namespace Tidewell::Game
