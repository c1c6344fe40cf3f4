/*
 * Runs the flight of a collected piece's copy as a routine. Emit starts Fly, which puts the copy
 * over its cell, waits for the class's BeforeFlight, tweens the copy to its parent's origin, then
 * calls OnLanded and the completion and gives the copy up. Virtual hooks supply the scale, the
 * rise, the sound and the step before the flight. Where a class has an Initialize, it belongs
 * before Emit, because BeforeFlight animates only a graphic that is already valid.
 */
#include "game_ui/Panels/Tasks/TaskFlyViews.h"

#include <stdexcept>

#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Escort.h"
#include "board_view/BoardViewArt.h"
#include "game_ui/Panels/BoardSpace.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<TaskChipView> chip;
const UI::ComponentRegistration<TaskEscortView> escort;
const UI::ComponentRegistration<TaskArtifactView> artifact;
const UI::ComponentRegistration<TaskArtifactExitView> artifactExit;
const UI::ComponentRegistration<TaskChargeView> charge;
const UI::ComponentRegistration<TaskBuoyView> buoy;
const UI::ComponentRegistration<TaskShellView> shell;
const UI::ComponentRegistration<TaskTurtleView> turtle;
const UI::ComponentRegistration<TaskSpreadView> spread;
const UI::ComponentRegistration<TaskPlagueView> plague;

// Returns one of its arguments by reference, so the strings passed in must outlive the result. A
// direction not listed falls back to down.
const std::string& ByDirection(ElementDirection direction, const std::string& down, const std::string& left,
                               const std::string& up, const std::string& right) {
    switch (direction) {
        case ElementDirection::Left:
            return left;
        case ElementDirection::Up:
            return up;
        case ElementDirection::Right:
            return right;
        default:
            return down;
    }
}

// The table is indexed by the colour's number, so its order must follow the enum: 0 gives
// "purple", 6 gives "cyan" and 7 throws.
const char* SkinOf(ElementColor color) {
    static constexpr const char* skins[] = {"purple", "blue", "red", "yellow", "green", "orange", "cyan"};
    const auto index = static_cast<int>(color);
    if (index < 0 || index > 6) throw std::invalid_argument("Unknown element type");
    return skins[index];
}

}  // namespace

void TaskFlyView::Emit(Render::Vector2 cell, std::function<void()> onComplete) {
    StartRoutine(Fly(cell, std::move(onComplete)));
}

Engine::Routine TaskFlyView::BeforeFlight() { co_return; }

// Takes its parameters by value, because the routine goes on after the call to Emit has returned.
Engine::Routine TaskFlyView::Fly(Render::Vector2 cell, std::function<void()> onComplete) {
    Engine::Node& node = GetNode();
    const float scale = FlyScale();
    node.SetLocalScale({scale, scale, scale});
    node.SetWorldPosition(BoardSpace::BoardToUi(node, {cell.x, cell.y + StartRise(), 0}));
    Engine::Routine before = BeforeFlight();
    co_await before;
    // Local zero is the parent's origin, so the copy must already be a child of its entry. The
    // tween runs on during the sound's wait below: 0.7 s of the 0.8 s flight, which puts the sound
    // about 0.1 s before the landing.
    Tween::Handle flight = Tween::MoveLocal(node, {0, 0, 0}, FlySeconds).SetEase(Tween::Ease::InQuad).SetTarget(*this);
    if (*CollectedSoundId() != '\0') {
        co_await Engine::WaitSeconds{0.7};
        double* last = SoundThrottle();
        const double now = Engine::Time::TimeSinceStart();
        // A negative time means no sound yet. After a sound at 10.00 s, one at 10.03 s is skipped
        // and one at 10.06 s plays; a skipped one does not move the stamp, so a steady stream of
        // landings is still heard.
        if (last == nullptr || *last < 0 || now - *last > 0.05) {
            if (last != nullptr) *last = now;
            if (_audioPlayer) _audioPlayer->Play(CollectedSoundId(), false, false);
        }
    }
    Tween::WaitForCompletion landed(flight);
    co_await landed;
    OnLanded();
    // Called while the copy is still out of the pool, so the copy cannot be handed out again
    // before the entry has its answer.
    if (onComplete) onComplete();
    if (_pool != nullptr) {
        // Nothing may follow this in the routine, since OnReturnedToPool stops the view's
        // routines.
        _pool->Despawn(*this);
    } else {
        Engine::Destroy(node);
    }
}

void TaskFlyView::OnReturnedToPool() {
    StopAllRoutines();
    GetNode().SetLocalScale(Engine::Vector3::One());
    _pool = nullptr;
}

Skeleton::SkeletonGraphic* TaskFlyView::Graphic() { return GetNode().GetComponent<Skeleton::SkeletonGraphic>(); }

void TaskFlyView::SetSkeleton(const std::string& resource) {
    auto data = BoardViewArt::LoadSkeleton(_resources.get(), resource);
    // Without data the node keeps whatever graphic it has, possibly none, which is why callers
    // test Graphic() afterwards.
    if (!data) return;
    Skeleton::SkeletonGraphic* graphic = Graphic();
    // A reused copy still has the graphic of an earlier flight, so only its data is swapped; the
    // sorting layer is set once, on creation.
    if (graphic == nullptr) {
        graphic = &GetNode().AddComponent<Skeleton::SkeletonGraphic>(data);
        graphic->SetSortingLayerName("UI");
    } else {
        graphic->SetSkeletonData(data);
    }
}

void TaskChipView::Initialize(const Chip& element) {
    // Looked up first, so that an unknown colour throws before the skeleton is changed.
    const char* skin = SkinOf(element.Color);
    SetSkeleton(ByDirection(element.GetDirection(), _skeletonAnimationDown, _skeletonAnimationLeft,
                            _skeletonAnimationUp, _skeletonAnimationRight));
    if (Skeleton::SkeletonGraphic* graphic = Graphic()) {
        graphic->SetInitialSkinName(skin);
        graphic->Initialize(true);
    }
}

// Starts the looping animation and ends without waiting, so the flight begins with the loop
// running.
Engine::Routine TaskChipView::BeforeFlight() {
    if (Skeleton::SkeletonGraphic* graphic = Graphic(); graphic != nullptr && graphic->IsValid())
        graphic->State().SetAnimation(0, MoveAnimationName, true);
    co_return;
}

// Clears the animation and the pose, so the next piece to use this copy does not start from the
// last one's.
void TaskChipView::OnReturnedToPool() {
    if (Skeleton::SkeletonGraphic* graphic = Graphic(); graphic != nullptr && graphic->IsValid()) {
        graphic->State().ClearTracks();
        graphic->SetToSetupPose();
    }
    TaskFlyView::OnReturnedToPool();
}

void TaskEscortView::Initialize(const Escort* element) {
    // Without an element the copy faces down.
    const ElementDirection direction = element != nullptr ? element->GetDirection() : ElementDirection::Down;
    SetSkeleton(ByDirection(direction, _skeletonAnimationDown, _skeletonAnimationLeft, _skeletonAnimationUp,
                            _skeletonAnimationRight));
    if (Skeleton::SkeletonGraphic* graphic = Graphic()) graphic->Initialize(true);
}

Engine::Routine TaskEscortView::BeforeFlight() {
    if (Skeleton::SkeletonGraphic* graphic = Graphic(); graphic != nullptr && graphic->IsValid())
        graphic->State().SetAnimation(0, MoveAnimationName, true);
    co_return;
}

void TaskBuoyView::Emit(Render::Vector2 cell, std::function<void()> onComplete, std::optional<ElementColor> color) {
    // No colour gives entry 0 and colour 2 gives entry 3. An index past the end of icons keeps the
    // current sprite, and the copy flies all the same.
    const std::size_t index = color ? static_cast<std::size_t>(*color) + 1 : 0;
    if (icon && index < icons.size()) icon->SetSprite(icons[index].Get());
    TaskFlyView::Emit(cell, std::move(onComplete));
}

void TaskSpreadView::Initialize() {
    // The skeleton is loaded only while there is no graphic; a reused copy keeps its own and is
    // just initialized again.
    if (Graphic() == nullptr && !_skeleton.empty()) SetSkeleton(_skeleton);
    if (Skeleton::SkeletonGraphic* graphic = Graphic()) graphic->Initialize(true);
}

void TaskSpreadView::SetLayer(int layer) {
    _layer = layer;
    if (Skeleton::SkeletonGraphic* graphic = Graphic()) graphic->SetSortingOrder(layer);
}

// Unlike the chip's and the escort's, this step takes time: the finish animation plays out over
// the cell before the flight starts.
Engine::Routine TaskSpreadView::BeforeFlight() {
    double seconds = DefaultFinishSeconds;
    if (Skeleton::SkeletonGraphic* graphic = Graphic(); graphic != nullptr && graphic->IsValid()) {
        graphic->State().SetAnimation(0, FinishAnimationName, false);
        graphic->Apply();
        const float length = graphic->State().AnimationDuration(FinishAnimationName);
        // A 0.5 s animation holds the flight back by 0.5 s; without a valid graphic or a positive
        // length the default of 0.3 s applies.
        if (length > 0) seconds = length;
    }
    co_await Engine::WaitSeconds{seconds};
}

void TaskSpreadView::OnReturnedToPool() {
    if (Skeleton::SkeletonGraphic* graphic = Graphic(); graphic != nullptr && graphic->IsValid()) {
        graphic->State().ClearTracks();
        graphic->SetToSetupPose();
    }
    TaskFlyView::OnReturnedToPool();
}

}  // namespace Tidewell::Game
