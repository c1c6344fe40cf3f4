/*
 * Shows a board step on top of the plain overlay step: ShowTutorial runs the base step first, then
 * adds sound, lit cells and arrows, and writes the state that HideTutorial later clears. Board
 * positions go from cell to board world, through the main camera to the screen, then into the
 * parent rectangle's local space; arrows and hand share that path. The hand's skeleton is made on
 * first need, and whichever hand method ran last owns _handAnimationTrack. From Start to OnDisable
 * a polling routine re-places the narrator, reading the cached point and the game's
 * TutorialGameShowed.
 */
#include "tutorials/Overlay/GameTutorialView.h"

#include <cmath>
#include <limits>

#include "board_view/FieldViewUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<GameTutorialView> registration;

// The units differ: offset is a fraction of a tile in board world, while bounce is added to the
// arrow's local position in its parent's space, so the arrow's own rotation does not turn it.
struct SlotPointerPlacement {
    Render::Vector2 offset;  // from the cell's centre, in tiles
    float rotation = 0;
    Render::Vector2 scale{1, 1};
    Render::Vector2 bounce;
};

SlotPointerPlacement PlacementFor(PointerOrientation orientation) {
    switch (orientation) {
        case PointerOrientation::Top:
            return {{0, 0.5f}, 270, {1, -1}, {0, -15}};
        case PointerOrientation::Right:
            return {{0.5f, 0}, 180, {1, -1}, {15, 0}};
        case PointerOrientation::Bottom:
            return {{0, -0.5f}, 90, {1, 1}, {0, 15}};
        case PointerOrientation::Left:
            return {{-0.5f, 0}, 0, {1, 1}, {-15, 0}};
    }
    // Reached only by a value outside the four sides, which gets an unrotated arrow at normal
    // scale.
    return {};
}
}  // namespace

void GameTutorialView::InjectFrom(Inject::Container& container) {
    TutorialView::InjectFrom(container);
    container.Inject(*this);
}

void GameTutorialView::Start() { _watch = StartRoutine(WatchForFullscreenStateRoutine()); }

void GameTutorialView::OnDisable() { StopRoutine(_watch); }

void GameTutorialView::ShowTutorial(Game::GameTutorialOptions& options) {
    TutorialView::ShowTutorial(options);
    // A step without a narrator leaves the cached point as it was; HideTutorial is what clears it.
    if (options.Narrator) cachedNarratorPosition = options.Narrator->Position;
    if (Audio::IAudioPlayer* audio = AudioPlayer()) audio->Play(AppearSoundId, false, false);
    _slotPointer->GetNode().SetActive(options.SlotPointer.has_value());
    // An empty list is passed on purpose when the step lights nothing, replacing the cells of the
    // step before.
    _fieldLight->SetSlots(options.LightedSlots ? *options.LightedSlots : std::vector<Render::Vector2Int>{});
    // A lone SlotPointer of (3, 2) becomes a list of one Left entry at (3, 2). A list that is
    // present, even an empty one, is kept as given.
    if (options.SlotPointer && !options.SlotPointerExtended) {
        Game::GameTutorialOptions::SlotPointerData left;
        left.Orientation = PointerOrientation::Left;
        left.SlotPointer = *options.SlotPointer;
        options.SlotPointerExtended = std::vector<Game::GameTutorialOptions::SlotPointerData>{left};
    }
    ShowSlotPointers(options);
    if (_game) _game->TutorialGameShowed = true;
}

// Clearing the point and the flag also stops the watch routine from moving the narrator of a
// hidden step.
void GameTutorialView::HideTutorial() {
    TutorialView::HideTutorial();
    cachedNarratorPosition.reset();
    if (_game) _game->TutorialGameShowed = false;
}

// Without an injected board layout the fixed grid mapping of FieldViewUtils answers instead.
Render::Vector2 GameTutorialView::CellWorldPosition(Render::Vector2Int cell) const {
    if (_fieldView) return _fieldView->GridToWorldPosition(cell);
    return Game::FieldViewUtils::ToWorldCoords(cell);
}

// Empty when the template arrow's parent has no RectTransform or there is no main camera, so
// callers must check before use.
std::optional<Render::Vector2> GameTutorialView::CellOnOverlay(Render::Vector2Int cell) const {
    const Engine::Node* parent = _slotPointer->GetNode().Parent();
    const auto* space = parent != nullptr ? parent->GetComponent<UI::RectTransform>() : nullptr;
    const Render::Camera* camera = Render::Camera::Main();
    if (space == nullptr || camera == nullptr) return std::nullopt;
    const Render::Vector2 world = CellWorldPosition(cell);
    return space->ScreenToLocal(camera->WorldToScreen({world.x, world.y, 0}));
}

// Reads only SlotPointerExtended; a bare SlotPointer draws nothing here unless ShowTutorial has
// turned it into a list first.
void GameTutorialView::ShowSlotPointers(const Game::GameTutorialOptions& options) {
    if (!options.SlotPointerExtended || options.SlotPointerExtended->empty()) return;
    UI::LayoutLoader* layouts = Layouts();
    Engine::Node& source = _slotPointer->GetNode();
    const Render::Camera* camera = Render::Camera::Main();
    for (const auto& entry : *options.SlotPointerExtended) {
        if (layouts == nullptr) {
            Engine::Log::Error("Tutorial arrow at {0}, {1} not made: no layout loader", entry.SlotPointer.x,
                               entry.SlotPointer.y);
            // No later entry could be copied either, so the loop ends here, whereas a failed copy
            // below skips just its own entry.
            return;
        }
        UI::LayoutResult copy = layouts->Copy(source, source.Parent());
        if (!copy) {
            Engine::Log::Error("Tutorial arrow at {0}, {1} not made: {2}", entry.SlotPointer.x, entry.SlotPointer.y,
                               copy.Error());
            continue;
        }
        Engine::Node& arrow = *copy.Root();
        const SlotPointerPlacement placement = PlacementFor(entry.Orientation);
        const Render::Vector2 centre = CellWorldPosition(entry.SlotPointer);
        // With a 2 by 2 tile and a cell centred at (4, 6), Right gives (4 + 0.5 * 2, 6) = (5, 6).
        const Render::Vector2 world{centre.x + placement.offset.x * Game::FieldViewUtils::TileSize.x,
                                    centre.y + placement.offset.y * Game::FieldViewUtils::TileSize.y};
        arrow.SetLocalScale({placement.scale.x, placement.scale.y, 1});
        const Engine::Node* parent = arrow.Parent();
        const auto* space = parent != nullptr ? parent->GetComponent<UI::RectTransform>() : nullptr;
        const auto local = space != nullptr && camera != nullptr
                               ? space->ScreenToLocal(camera->WorldToScreen({world.x, world.y, 0}))
                               : std::nullopt;
        // If the point cannot be converted to the parent's space, the board's world point is used
        // directly.
        if (local) arrow.SetLocalPosition({local->x, local->y, 0});
        else arrow.SetWorldPosition({world.x, world.y, 0});
        arrow.SetWorldRotation(placement.rotation);
        Tween::KillTweensOf(arrow);
        // Read after the arrow is placed, because the tween's target is relative to this resting
        // point: an arrow at y 40 with the Top bounce swings between 40 and 25.
        const Engine::Vector3 at = arrow.LocalPosition();
        Tween::MoveLocal(arrow, {at.x + placement.bounce.x, at.y + placement.bounce.y, at.z}, SlotPointerBounceSeconds)
            .SetLoops(-1, Tween::LoopType::Yoyo);
        // The template is inactive when a step gives only SlotPointerExtended, so each copy is
        // switched on explicitly.
        arrow.SetActive(true);
    }
}

// Null when there is no skeleton name, no resources or the load fails. A failure is not
// remembered, so the next call tries again.
Skeleton::SkeletonGraphic* GameTutorialView::HandGraphic() {
    Engine::Node& hand = *_hand;
    if (auto* found = hand.GetComponent<Skeleton::SkeletonGraphic>()) return found;
    if (_handSkeleton.empty() || !_resources) return nullptr;
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, _handSkeleton);
    if (!data) return nullptr;  // logged by the reader
    auto& made = hand.AddComponent<Skeleton::SkeletonGraphic>(data.Data);
    made.SetSortingLayerName("UI");
    made.SetShowCaption(false);
    return &made;
}

// Expects a point already in the space of the hand's parent, as ScreenToLocal returns it.
void GameTutorialView::MoveHandTo(Render::Vector2 overlayLocal) {
    _hand->SetLocalPosition({overlayLocal.x, overlayLocal.y, 0});
}

// Returns null when the hand has no skeleton, so check before waiting on the entry. If the cell
// cannot be converted, the hand plays where it last stood.
std::shared_ptr<Skeleton::TrackEntry> GameTutorialView::StartHandAnimation(Render::Vector2Int element,
                                                                           const std::string& animationName) {
    Skeleton::SkeletonGraphic* graphic = HandGraphic();
    if (graphic == nullptr) return nullptr;
    if (!graphic->IsValid()) graphic->Initialize();
    const Engine::Node* parent = _hand->Parent();
    const auto* space = parent != nullptr ? parent->GetComponent<UI::RectTransform>() : nullptr;
    const Render::Camera* camera = Render::Camera::Main();
    const Render::Vector2 world = CellWorldPosition(element);
    if (space != nullptr && camera != nullptr) {
        if (const auto local = space->ScreenToLocal(camera->WorldToScreen({world.x, world.y, 0}))) MoveHandTo(*local);
    }
    _hand->SetActive(true);
    _handAnimationTrack = graphic->State().SetAnimation(0, animationName, false);
    graphic->Apply();
    return _handAnimationTrack;
}

// Cuts the current entry short by ending it at time 0 without looping, which also covers
// PointHere's looping tap. The hand node stays active.
void GameTutorialView::StoptHandAnimation() {
    if (_handAnimationTrack == nullptr) return;
    _handAnimationTrack->SetLoop(false);
    _handAnimationTrack->SetAnimationEnd(0);
}

// The point is already in the interface's world, so it is set directly, without the camera
// conversion a board cell needs.
void GameTutorialView::PointHere(Engine::Vector3 position) {
    Skeleton::SkeletonGraphic* graphic = HandGraphic();
    if (graphic == nullptr) return;
    if (!graphic->IsValid()) graphic->Initialize();
    _hand->SetActive(true);
    _handAnimationTrack = graphic->State().SetAnimation(0, TapAnimation, true);
    graphic->Apply();
    _hand->SetWorldPosition(position);
}

bool GameTutorialView::ScreenMode() {
    Render::Graphics* graphics = Render::Graphics::Current();
    return graphics != nullptr && graphics->GetRenderer().IsFullscreen();
}

bool GameTutorialView::AspectRatioChanged() const {
    const Render::Camera* camera = Render::Camera::Main();
    const float aspect = camera != nullptr ? camera->Aspect() : 0.0f;
    // The bound is the smallest normal float, not a rounding tolerance, so practically any
    // difference counts: 1.5 to 1.6 does, 1.5 to 1.5 does not.
    return std::abs(aspect - _lastAspectRatio) > std::numeric_limits<float>::min();
}

Engine::Routine GameTutorialView::WatchForFullscreenStateRoutine() {
    for (;;) {
        const bool screenMode = ScreenMode();
        if (_lastScreenMode != screenMode || AspectRatioChanged()) {
            if (_game && _game->TutorialGameShowed && cachedNarratorPosition)
                SetNarratorPosition(*cachedNarratorPosition);
            // Remembered even when no narrator was moved, so a change made between tutorials is
            // not replayed on a later one.
            _lastScreenMode = screenMode;
            const Render::Camera* camera = Render::Camera::Main();
            _lastAspectRatio = camera != nullptr ? camera->Aspect() : 0.0f;
        }
        co_await Engine::WaitSeconds{WatchSeconds};
    }
}

}  // namespace Tidewell::Tutorials
