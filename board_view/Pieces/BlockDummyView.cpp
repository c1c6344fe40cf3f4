/*
 * Drives one barrier bar from placement to retraction. Initialize stores the level, nearness and
 * direction, and Redirect turns the last two into skeleton data, a mirror flag and an offset.
 * RemoveElement later starts RetractionRoutine, which uses the stored level and direction to pull
 * the bar back and then disposes the view. Alpha and layer calls go to the skeleton made in Awake
 * and answer 1 and 0 when there is none.
 */
#include "board_view/Pieces/BlockDummyView.h"

#include "board/Elements/Dummies/BlockDummy.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BlockDummyView> registration;

}  // namespace

void BlockDummyView::Awake() {
    BaseElementView::Awake();
    Engine::Node& on = _barrier.Get() != nullptr ? *_barrier.Get() : GetNode();
    // The skeleton is created without data, since the choice depends on direction and nearness and
    // is made in Redirect.
    _skeleton = PieceArt::SkeletonOn(on, nullptr);
}

Engine::Node* BlockDummyView::BarrierTransform() const {
    if (Engine::Node* node = _barrierTransform.Get()) return node;
    return _barrier.Get();
}

void BlockDummyView::Initialize(const BlockDummy& blockDummy, bool near, int level) {
    _level = level;
    // Has to be set before Redirect, which picks both data and offset by it.
    _near = near;
    _direction = blockDummy.GetDirection();
    Redirect(_direction);
    InitLayer(FieldViewUtils::Layers::Base);
    // A new rig is not mirrored: the left-facing bar turns again.
    if (auto* barrier = Barrier()) {
        barrier->Initialize(true);
        barrier->SetFlipX(_direction == ElementDirection::Left);
    }
}

void BlockDummyView::Redirect(ElementDirection direction) {
    const std::string* data = nullptr;
    Engine::Vector3 offset;
    bool mirrored = false;
    switch (direction) {
        case ElementDirection::Left:
            data = _near ? &_barrierHorizontalNear : &_barrierHorizontal;
            offset = _near ? Engine::Vector3{0.51F, 0, 0} : Engine::Vector3{0.4F, 0.05F, 0};
            // Left and Right share the same data; the left bar is its mirror image.
            mirrored = true;
            break;
        case ElementDirection::Right:
            data = _near ? &_barrierHorizontalNear : &_barrierHorizontal;
            offset = _near ? Engine::Vector3{-0.51F, 0, 0} : Engine::Vector3{-0.4F, 0.05F, 0};
            break;
        case ElementDirection::Up:
            data = _near ? &_barrierUpNear : &_barrierUp;
            offset = {0, -0.35F, 0};
            break;
        default:
            data = _near ? &_barrierDownNear : &_barrierDown;
            offset = _near ? Engine::Vector3{0, 0.65F, 0} : Engine::Vector3{0, 0.55F, 0};
            break;
    }
    if (auto* barrier = Barrier()) {
        barrier->SetSkeletonData(PieceArt::Skeleton(Resources(), *data));
        barrier->Initialize(true);
        barrier->SetFlipX(mirrored);
    }
    // The offset is added to the position the node already has, so the template's own placement
    // counts: a near Left bar standing at x 0.2 ends at 0.71. A further call adds its offset on
    // top.
    if (Engine::Node* moved = BarrierTransform()) moved->SetLocalPosition(moved->LocalPosition() + offset);
}

float BlockDummyView::Alpha() const {
    const auto* barrier = Barrier();
    return barrier != nullptr ? barrier->Alpha() : 1;
}

void BlockDummyView::SetAlpha(float alpha) {
    if (auto* barrier = Barrier()) barrier->SetAlpha(alpha);
}

int BlockDummyView::Layer() const {
    const auto* barrier = Barrier();
    return barrier != nullptr ? barrier->SortingOrder() : 0;
}

void BlockDummyView::SetLayer(int layer) {
    if (auto* barrier = Barrier()) barrier->SetSortingOrder(layer);
}

void BlockDummyView::RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options,
                                   Action onComplete) {
    (void)ignoreDestroyAinmation;
    (void)options;
    // The held callback and the routine both carry onComplete, so a direct call has to get true
    // from Release(id) first, or the end could be reported twice.
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(RetractionRoutine(id, onComplete)).IsValid()) return;
    // With no routine to run, the bar goes without animation.
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine BlockDummyView::RetractionRoutine(std::uint64_t id, Action onComplete) {
    SetLayer(FieldViewUtils::Layers::Animation - _level);
    PlaySound(DestroySoundId);
    auto entry = PieceArt::PlayOnce(Barrier(), DestroyAnimationName);
    if (Engine::Node* moved = BarrierTransform()) {
        // Level 1 stays where it is; level 3 moves (3 − 1) × 0.75 = 1.5, toward smaller x when
        // facing Right and larger x when facing Left.
        const float d = static_cast<float>(_level - 1) * 0.75F;
        Engine::Vector3 to = moved->LocalPosition();
        switch (_direction) {
            case ElementDirection::Right:
                to.x -= d;
                break;
            case ElementDirection::Left:
                to.x += d;
                break;
            case ElementDirection::Down:
                to.y += d;
                break;
            default:
                to.y -= d;
                break;
        }
        Tween::MoveLocal(*moved, to, 0.267).SetDelay(0.1).SetEase(Tween::Ease::InCubic);
    }
    // The end is timed by the bar's animation, not by the slide, which takes 0.1 + 0.267 = 0.367
    // seconds with its delay.
    if (entry) co_await Skeleton::WaitForAnimationComplete(entry);
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
