/*
 * Keeps the board on screen in step with the board's model. Initialize builds a view for each
 * feature, piece and floor of the slot matrix and files most of them in registries keyed by the
 * model object. The handlers later look a view up there, start its animation and report back
 * through a callback. Construct has to supply the services before Initialize runs. Pointer events
 * go the other way: they become grid cells and leave through SlotToggle. The show routines walk
 * the same registries and space their steps with short waits.
 */
#include "board_view/Field/FieldView.h"

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Dummies/EscortDummy.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Game.h"
#include "board_view/BaseDecoratorView.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Pieces/BlockView.h"
#include "board_view/Pieces/BombView.h"
#include "board_view/Pieces/ChestView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/JokerView.h"
#include "board_view/Pieces/PoliceView.h"
#include "core/Localization/LocalizationService.h"
#include "core/Widgets/CountdownAction.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<FieldView> registration;
// The lambda names the physics layer once, during static initialisation. The bool exists to give
// that call something to initialise.
const bool gameFieldLayerNamed = [] {
    Physics::Layers::SetName(FieldView::GameFieldLayer, FieldView::GameFieldLayerName);
    return true;
}();

// All durations are in seconds. The double values feed tweens and the float values feed the
// coroutine waits.
constexpr double EmitScaleSeconds = 0.225;
constexpr double SlideInSeconds = 0.45;
constexpr float RevealStepSeconds = 0.05F;
constexpr float RevealEndSeconds = 0.01F;
constexpr float HintsStartSeconds = 0.5F;
constexpr float WinFinishingSeconds = 0.3F;
constexpr float SwapVelocity = 5;

// Pieces over 2 × 2 cells sit at the corner their cell shares with the right, lower and lower-right cells.
Render::Vector2 SharedCorner(Render::Vector2Int cell) {
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(cell);
    // Half a tile right and half a tile down, as the board's y grows upward. With tiles of 1 x 1,
    // a cell centred at (2.5, 3.5) gives (3, 3).
    return {centre.x + FieldViewUtils::TileSize.x * 0.5F, centre.y - FieldViewUtils::TileSize.y * 0.5F};
}

void PlaceLocal(Engine::Node& node, Render::Vector2 at) { node.SetLocalPosition({at.x, at.y, 0}); }

// The Hint flag is read from each of these classes separately. A piece of any other class counts
// as no hint piece.
bool IsHintPiece(const IElement& element) {
    if (const auto* colored = dynamic_cast<const ColoredElement*>(&element)) return colored->Hint;
    if (const auto* joker = dynamic_cast<const Joker*>(&element)) return joker->Hint;
    if (const auto* bomb = dynamic_cast<const Bomb*>(&element)) return bomb->Hint;
    if (const auto* police = dynamic_cast<const Police*>(&element)) return police->Hint;
    return false;
}

template <class T>
T& Cast(BaseElementView* view) {
    // A null view fails the cast as well, so callers get a reference that is certain to exist or
    // an exception.
    auto* typed = dynamic_cast<T*>(view);
    if (typed == nullptr) throw std::logic_error("Unexpected element view class");
    return *typed;
}

}  // namespace

// Nothing is checked here. A missing game record, or a missing factory for pieces, floors, labels
// or messages, throws when it is first needed to show something, whereas a missing factory for a
// cell feature or the seagull just leaves that item out.
void FieldView::Construct(
    std::shared_ptr<Game> game, std::shared_ptr<BaseElementView::Factory> elementViewFactory,
    std::shared_ptr<FloorViewFactory> floorViewFactory, std::shared_ptr<EmitterView::Factory> emitterViewFactory,
    std::shared_ptr<ObstacleView::Factory> obstacleViewFactory, std::shared_ptr<TurnView::Factory> turnViewFactory,
    std::shared_ptr<RouteView::Factory> routeViewFactory, std::shared_ptr<TrapView::Factory> trapViewFactory,
    std::shared_ptr<ExitView::Factory> exitViewFactory, std::shared_ptr<SeagullView::Factory> seagullViewFactory,
    std::shared_ptr<PointsView::Factory> pointsViewFactory,
    std::shared_ptr<HypeMessageView::Factory> hypeMessageViewFactory,
    std::shared_ptr<PopupMessageView::EnglishNoMovesFactory> noMovesENPopupMessageViewFactory,
    std::shared_ptr<PopupMessageView::RussianNoMovesFactory> noMovesRUPopupMessageViewFactory,
    Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<Engine::Resources> resources,
    Inject::Optional<Localization::LocalizationService> localizationService) {
    _game = std::move(game);
    _elementViewFactory = std::move(elementViewFactory);
    _floorViewFactory = std::move(floorViewFactory);
    _emitterViewFactory = std::move(emitterViewFactory);
    _obstacleViewFactory = std::move(obstacleViewFactory);
    _turnViewFactory = std::move(turnViewFactory);
    _routeViewFactory = std::move(routeViewFactory);
    _trapViewFactory = std::move(trapViewFactory);
    _exitViewFactory = std::move(exitViewFactory);
    _seagullViewFactory = std::move(seagullViewFactory);
    _pointsViewFactory = std::move(pointsViewFactory);
    _hypeMessageViewFactory = std::move(hypeMessageViewFactory);
    _noMovesENPopupMessageViewFactory = std::move(noMovesENPopupMessageViewFactory);
    _noMovesRUPopupMessageViewFactory = std::move(noMovesRUPopupMessageViewFactory);
    _audioPlayer = std::move(audioPlayer);
    _resources = std::move(resources);
    _localizationService = std::move(localizationService);
}

void FieldView::Awake() {
    // The board takes the pointer through a trigger box the size of its playing cells (set with the field).
    _collider = GetNode().GetComponent<Physics::BoxCollider2D>();
    // A collider that came with the layout is reused, so the node does not end up with two.
    if (_collider == nullptr) _collider = &GetNode().AddComponent<Physics::BoxCollider2D>();
    _collider->SetLayer(GameFieldLayer);
    _collider->SetIsTrigger(true);
    // Labels on a cell are staggered only until the player next touches the board.
    _ownToggle = SlotToggle.Add([this](Render::Vector2Int, SlotInteractionType) { _pointsAnimationSlots.clear(); });
}

Game& FieldView::GameRecord() const {
    if (_game == nullptr) throw std::logic_error("Service is not initialized");
    return *_game;
}

Engine::Node& FieldView::ContainerNode() {
    // Views hang under the layout's container when there is one and under the board's own node
    // otherwise.
    return _fieldContainer.Get() != nullptr ? *_fieldContainer.Get() : GetNode();
}

void FieldView::Play(const char* soundId) const {
    // Audio is optional, so a board without a player runs silently.
    if (_audioPlayer != nullptr) _audioPlayer->Play(soundId, false, false);
}

// --- Set-up --------------------------------------------------------------------------------------------

void FieldView::Initialize(const std::shared_ptr<SlotMatrix>& field) {
    Game& game = GameRecord();
    // The lock is taken before the size test, so it also holds for a board that cannot be shown.
    // It is not released here.
    game.LockUI();
    // The registries are emptied before anything is spawned, so no lookup on the new board can
    // meet an entry of the former one.
    _elementsViewRegistry.Clear();
    _floorElementsViewRegistry.Clear();
    _waterSlotsViewRegistry.Clear();
    _routeSlotsViewRegistry.Clear();
    _trapSlotsViewRegistry.Clear();
    _field = field;
    // A missing field counts as an empty size and takes the same way out as a board without cells.
    const Render::Vector2Int size = field != nullptr ? field->Size() : Render::Vector2Int{};
    if (size.x <= 0 || size.y <= 0) {
        // Nothing to place; the sizes below would divide the camera's view by nothing.
        if (!_reportedEmpty) Engine::Log::Error("Unable to show a board of {0} x {1} cells", size.x, size.y);
        // Repeated calls with an empty board log the error once. A board that can be shown resets
        // the flag, so a later empty one is reported again.
        _reportedEmpty = true;
        return;
    }
    _reportedEmpty = false;
    const Render::Vector2 tile = FieldViewUtils::TileSize;
    if (_collider != nullptr) {
        // The outermost ring of cells is left out: a 9 x 9 board gets a box of 7 x 7 tiles. The
        // lower bound of 1 keeps the box from shrinking to zero or below on boards of one or two
        // cells.
        _collider->SetSize({static_cast<float>(std::max(size.x - 2, 1)) * tile.x,
                            static_cast<float>(std::max(size.y - 2, 1)) * tile.y});
        _collider->SetOffset({_fieldOffset.x, _fieldOffset.y});
    }
    // Moves the wrapper left and down by half the board. A board of 8 x 10 cells with tiles of 1 x
    // 1 and no offset ends at (-4, -5).
    _fieldFinalPosition = {-static_cast<float>(size.x) * tile.x / 2 + _fieldOffset.x,
                           -static_cast<float>(size.y) * tile.y / 2 + _fieldOffset.y};
    const Render::Camera* camera = Render::Camera::Main();
    // Half the width of the camera's view in world units. It falls back to 0 without a camera,
    // which still gives a usable start position.
    const float halfWidth = camera != nullptr ? camera->OrthographicSize() * camera->Aspect() : 0;
    // The start lies to the left of the view, at the same height as the end. With a final x of -4
    // and a half width of 5 it is -8 - 10 = -18, while the view's left edge is at -5 for a camera
    // at x 0. ShowField later slides the wrapper from there.
    _fieldStartPosition = {2 * _fieldFinalPosition.x - 2 * halfWidth, _fieldFinalPosition.y};
    if (Engine::Node* wrapper = _fieldWrapper.Get()) PlaceLocal(*wrapper, _fieldStartPosition);

    if (_fieldBackgroundView.Get() != nullptr) _fieldBackgroundView->Initialize(*field);
    if (_fieldGlowView.Get() != nullptr) _fieldGlowView->Initialize(*field);
    if (_commonRouteView.Get() != nullptr) _commonRouteView->Initialize(*field);
    if (_commonOilView.Get() != nullptr) _commonOilView->Initialize(*field);
    // Must precede the loop below, because the factory passes its services on as each floor view
    // is made. A layout without an oil view hands over null.
    if (_floorViewFactory != nullptr) _floorViewFactory->SetCommonOil(_commonOilView.Get());

    for (const std::shared_ptr<Slot>& slot : *field) {
        if (slot == nullptr) continue;
        // Features go first because SpawnFloor looks up the slot's trap view, which has to be
        // registered by then to be hidden.
        SpawnSlotFeatures(slot);
        if (slot->Element != nullptr) SpawnElement(slot->Element, ShouldAnimateReveal(*slot->Element));
        if (slot->Floor != nullptr) SpawnFloor(slot->Floor, false);
    }
    // Runs after the loop since it follows a route from cell to cell and needs the views of all
    // its cells registered.
    UpdateRoutesOrder();
}

// Creates a feature's view and puts it under the board's container. A null `at` leaves the placing
// to the view itself.
template <class TView>
TView& FieldView::MakeFeature(ViewFactory<TView>& factory, const Slot* at) {
    TView& view = factory.Create();
    view.GetNode().SetParent(&ContainerNode(), false);
    if (at != nullptr) PlaceLocal(view.GetNode(), FieldViewUtils::ToWorldCoords(at->Position));
    return view;
}

// The flags are tested one by one, so a slot can get several features. Water, trap and route views
// are registered because later calls look them up; the emitter, turn and exit views are not.
void FieldView::SpawnSlotFeatures(const std::shared_ptr<Slot>& slot) {
    if (slot->Emitter && _emitterViewFactory != nullptr) {
        // No slot is passed, as EmitterView::Initialize places its own node.
        EmitterView& view = MakeFeature(*_emitterViewFactory, nullptr);
        view.Construct(_audioPlayer);
        view.Initialize(slot->Position, slot->EmitDirection);
    }
    if (slot->Turn && _turnViewFactory != nullptr) {
        MakeFeature(*_turnViewFactory, slot.get()).Initialize(slot->TurnDirection);
    }
    if (slot->Water && _obstacleViewFactory != nullptr) {
        ObstacleView& view = MakeFeature(*_obstacleViewFactory, slot.get());
        _waterSlotsViewRegistry.Set(slot, view);
        view.Initialize(*slot, GameRecord().HasAnimations, true);
    }
    if ((slot->TrapLock || slot->TrapSleep) && _trapViewFactory != nullptr) {
        TrapView& view = MakeFeature(*_trapViewFactory, slot.get());
        _trapSlotsViewRegistry.Set(slot, view);
        view.Construct(_resources);
        // When a slot carries both trap flags, the lock trap wins.
        view.Initialize(slot->TrapLock ? 0 : 1, *slot);
    }
    if (slot->Route && _routeViewFactory != nullptr) {
        RouteView& view = MakeFeature(*_routeViewFactory, slot.get());
        _routeSlotsViewRegistry.Set(slot, view);
        // The common route view is optional in the layout, so this may pass null.
        view.Construct(_commonRouteView.Get());
        view.Initialize(*slot);
    }
    if (slot->Exit && _exitViewFactory != nullptr) {
        MakeFeature(*_exitViewFactory, slot.get()).Initialize();
    }
}

// Adds the cell's place on the board to the wrapper's world position, the same origin that
// GetLocalFieldPosition subtracts for the way back. Scale and rotation of the wrapper play no
// part.
Render::Vector2 FieldView::GridToWorldPosition(Render::Vector2Int position) const {
    const Engine::Vector3 origin =
        _fieldWrapper.Get() != nullptr ? _fieldWrapper->WorldPosition() : GetNode().WorldPosition();
    const Render::Vector2 local = FieldViewUtils::ToWorldCoords(position);
    return {origin.x + local.x, origin.y + local.y};
}

// Gives null both for a piece without a view and for a piece whose view is not a chip's.
IChipMarkView* FieldView::GetChipView(const std::shared_ptr<IElement>& chip) {
    return dynamic_cast<ChipView*>(GetElementView(chip.get(), false));
}

// With `throwIfMissing` set the result is not null, and the handlers that dereference it at once
// rely on that. Those that accept a piece without a view pass false and test the pointer.
BaseElementView* FieldView::GetElementView(const IElement* element, bool throwIfMissing) const {
    BaseElementView* view = _elementsViewRegistry.Get(element);
    if (view == nullptr && throwIfMissing) throw std::logic_error("Unknown element");
    return view;
}

BaseFloorView* FieldView::GetFloorView(const IFloor* floor, bool throwIfMissing) const {
    BaseFloorView* view = _floorElementsViewRegistry.Get(floor);
    if (view == nullptr && throwIfMissing) throw std::logic_error("Unknown floor element");
    return view;
}

ObstacleView* FieldView::GetWaterView(const Slot* slot, bool throwIfMissing) const {
    ObstacleView* view = _waterSlotsViewRegistry.Get(slot);
    if (view == nullptr && throwIfMissing) throw std::logic_error("Unknown water element");
    return view;
}

// The order counts: the view gets its parent before its local position, since that position is
// relative to the parent, and it is registered before Install so that it can be looked up from
// then on. The layer offset is set last. The caller gets the view itself, so it need not search
// the registry.
BaseElementView& FieldView::SpawnElement(const std::shared_ptr<IElement>& element, bool withAnimation) {
    if (_elementViewFactory == nullptr) throw std::logic_error("Service is not initialized");
    BaseElementView& view = _elementViewFactory->Create(element);
    view.GetNode().SetParent(&ContainerNode(), true);
    PositionElement(*element, view);
    _elementsViewRegistry.Set(element, view);
    view.Install(withAnimation);
    UpdateElementLayerOffset(*element, view);
    return view;
}

BaseFloorView& FieldView::SpawnFloor(const std::shared_ptr<IFloor>& floor, bool withAnimation) {
    if (_floorViewFactory == nullptr) throw std::logic_error("Service is not initialized");
    // A null floor is tolerated just here. The factory's Create throws on it, so the dereferences
    // further down are not reached.
    const std::shared_ptr<Slot> slot = floor != nullptr ? floor->GetSlot() : nullptr;
    const bool spread = dynamic_cast<const Spread*>(floor.get()) != nullptr;
    BaseFloorView& view = _floorViewFactory->Create(floor);
    view.GetNode().SetParent(&ContainerNode(), true);
    PositionFloor(*floor, view);
    _floorElementsViewRegistry.Set(floor, view);
    view.Install(withAnimation);
    // Needed for a spread that arrives during play, after the trap has begun to idle. The trap may
    // have no view, so the lookup is tested.
    if (spread && slot != nullptr && slot->TrapLock) {
        if (TrapView* trap = _trapSlotsViewRegistry.Get(slot.get())) trap->HideTrap();
    }
    return view;
}

void FieldView::PositionElement(const IElement& element, BaseElementView& elementView) const {
    const std::shared_ptr<Slot> slot = element.GetSlot();
    const Render::Vector2Int cell = slot != nullptr ? slot->Position : Render::Vector2Int{};
    // Both container classes cover 2 x 2 cells while their slot is a single cell. They are centred
    // on the shared corner and do not get the view's own shift, which is added for the other
    // pieces.
    const bool wide = dynamic_cast<const Tidewell::Game::Container*>(&element) != nullptr ||
                      dynamic_cast<const RandomContainer*>(&element) != nullptr;
    const Render::Vector2 at =
        wide ? SharedCorner(cell) : FieldViewUtils::ToWorldCoords(cell) + elementView.GetShiftPosition();
    PlaceLocal(elementView.GetNode(), at);
}

void FieldView::PositionFloor(const IFloor& floor, BaseFloorView& floorView) const {
    const std::shared_ptr<Slot> slot = floor.GetSlot();
    const Render::Vector2Int cell = slot != nullptr ? slot->Position : Render::Vector2Int{};
    // The pad is the one floor that is placed as a 2 x 2 item.
    const bool wide = dynamic_cast<const Pad*>(&floor) != nullptr;
    PlaceLocal(floorView.GetNode(), wide ? SharedCorner(cell) : FieldViewUtils::ToWorldCoords(cell));
}

void FieldView::UpdateElementLayerOffset(const IElement& element) {
    // For pieces already on the board; throws when the piece has no view. SpawnElement uses the
    // other overload with the view it has in hand.
    UpdateElementLayerOffset(element, *GetElementView(&element, true));
}

void FieldView::UpdateElementLayerOffset(const IElement& element, BaseElementView& elementView) {
    elementView.UpdateLayerOffset(FieldViewUtils::Layers::GetLayerOffset(&element));
}

ElementDirection FieldView::DetectOpositeElementDirection(ElementDirection direction) {
    switch (direction) {
        case ElementDirection::Down:
            return ElementDirection::Up;
        case ElementDirection::Up:
            return ElementDirection::Down;
        case ElementDirection::Left:
            return ElementDirection::Right;
        case ElementDirection::Right:
            return ElementDirection::Left;
        default:
            return ElementDirection::None;
    }
}

// Numbers the cells of each route, counting from the end where the escort or its dummy stands. For
// a route A, B, C running right with the escort on A, A gets 1, B gets 2 and C gets 3. Slots with
// fewer than two route directions, or without an escort, start no walk.
void FieldView::UpdateRoutesOrder() {
    const auto hasRoute = [](const std::shared_ptr<Slot>& slot) { return slot != nullptr && slot->Route; };
    for (const auto& [start, startView] : _routeSlotsViewRegistry.Entries()) {
        if (start->RouteDirections.size() < 2) continue;
        const IElement* element = start->Element.get();
        if (dynamic_cast<const Escort*>(element) == nullptr && dynamic_cast<const EscortDummy*>(element) == nullptr)
            continue;
        const bool firstRoute = hasRoute(start->GetRelative(start->RouteDirections[0]));
        const bool secondRoute = hasRoute(start->GetRelative(start->RouteDirections[1]));
        if (firstRoute && secondRoute) continue;  // not at an end of its route
        // Takes the side on which the route goes on. If neither neighbour has a route, the second
        // direction is taken, the start cell gets 1 and the walk ends there.
        ElementDirection direction = firstRoute ? start->RouteDirections[0] : start->RouteDirections[1];
        int counter = 0;
        std::shared_ptr<Slot> current = start;
        RouteView* view = startView.Get();
        // The counter caps the walk at 100 cells, so a route that closes on itself still ends.
        while (counter <= 99 && hasRoute(current)) {
            ++counter;
            if (view != nullptr) view->UpdateOrder(counter);
            const std::shared_ptr<Slot> next = current->GetRelative(direction);
            if (!hasRoute(next)) break;
            // May be null for a cell without a view. Such a cell is still counted, so the numbers
            // after it stay right.
            view = _routeSlotsViewRegistry.Get(next.get());
            const ElementDirection back = DetectOpositeElementDirection(direction);
            // Leaves before stepping onto a cell that has no directions, so that cell is not
            // numbered.
            if (next->RouteDirections.empty()) break;
            // Picks the direction that does not lead back. Coming from the left with directions
            // {Left, Right}, `back` is Left, the first entry matches it and the walk goes on to
            // the Right.
            direction = next->RouteDirections[0] == back && next->RouteDirections.size() > 1 ? next->RouteDirections[1]
                                                                                             : next->RouteDirections[0];
            current = next;
        }
    }
}

Render::Vector2Int FieldView::GetLocalFieldPosition(Render::Vector2 screenPosition) const {
    const Render::Camera* camera = Render::Camera::Main();
    // Without a camera the answer is a cell off the board, which OnBoard turns down.
    if (camera == nullptr) return {-1, -1};
    Engine::Vector3 world = camera->ScreenToWorld(screenPosition);
    const Engine::Vector3 origin =
        _fieldWrapper.Get() != nullptr ? _fieldWrapper->WorldPosition() : GetNode().WorldPosition();
    return FieldViewUtils::ToGridCoords({world.x - origin.x, world.y - origin.y});
}

// --- Input ---------------------------------------------------------------------------------------------

bool FieldView::OnBoard(Render::Vector2Int cell) const {
    if (_field == nullptr) return false;
    // The matrix is asked for its size on each call, so the test follows whichever field was last
    // set.
    const Render::Vector2Int size = _field->Size();
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

// Needs a field with at least one cell, because std::clamp requires its upper bound not to be
// below the lower one. The caller makes sure of it: a press counts as on the board only if some
// cell was hit. On a 9 x 9 board (-2, 11) becomes (0, 8).
Render::Vector2Int FieldView::NearestOnBoard(Render::Vector2Int cell) const {
    const Render::Vector2Int size = _field->Size();
    return {std::clamp(cell.x, 0, size.x - 1), std::clamp(cell.y, 0, size.y - 1)};
}

void FieldView::Toggle(Render::Vector2Int cell, SlotInteractionType interaction) {
    SlotToggle.Raise(cell, interaction);
}

float FieldView::DragThreshold() const {
    // A threshold set on the board itself wins over the event system's, and the fixed default
    // serves when there is no event system. The value is compared with a distance in screen
    // pixels.
    if (_dragThreshold) return *_dragThreshold;
    const UI::EventSystem* events = UI::EventSystem::Current();
    return events != nullptr ? events->PixelDragThreshold() : UI::EventSystem::DefaultDragThreshold;
}

void FieldView::OnPointerDown(UI::PointerEventData& eventData) {
    const Render::Vector2Int cell = GetLocalFieldPosition(eventData.position);
    _lastInteractingSlot.reset();
    // Set here and not moved by OnDrag, so a drag is measured from the point of the press, however
    // many drag events it takes.
    _lastDragPosition = eventData.position;
    _swiped = false;
    // A press outside the cells leaves this false, which turns off both the swipe and the forced
    // pointer-up for that gesture.
    _pressed = OnBoard(cell);
    if (_pressed) Toggle(cell, SlotInteractionType::PointerDown);
}

void FieldView::OnPointerUp(UI::PointerEventData& eventData) {
    const Render::Vector2Int cell = GetLocalFieldPosition(eventData.position);
    _lastInteractingSlot.reset();
    // Cleared before anything is raised, so a drop that follows finds the press already ended and
    // does not report it twice.
    const bool pressed = std::exchange(_pressed, false);
    if (OnBoard(cell)) {
        Toggle(cell, SlotInteractionType::PointerUp);
    } else if (pressed && _field != nullptr) {
        // A press that began on the board ends there, even when the finger slid off it.
        Toggle(NearestOnBoard(cell), SlotInteractionType::PointerUp);
    }
}

void FieldView::OnDrop(UI::PointerEventData& eventData) {
    // The release that ends a drag: the up that comes with it ends the press once.
    if (_pressed) OnPointerUp(eventData);
}

void FieldView::OnDrag(UI::PointerEventData& eventData) {
    // The cell under the press, not under the finger now: a swipe starts from the cell that was
    // pressed.
    const Render::Vector2Int cell = GetLocalFieldPosition(_lastDragPosition);
    if (!_pressed || _swiped) return;  // one swipe per press, and none for a press off the board
    if (_lastInteractingSlot && *_lastInteractingSlot == cell) return;
    const Render::Vector2 drag{eventData.position.x - _lastDragPosition.x, eventData.position.y - _lastDragPosition.y};
    const float distance = std::sqrt(drag.x * drag.x + drag.y * drag.y);
    // The second test matters when the threshold is zero, as the division below needs a distance
    // above zero.
    if (distance < DragThreshold() || distance <= 0) return;
    _lastInteractingSlot = cell;
    // Set before the target is known to be on the board. A swipe over the edge raises nothing but
    // still uses up the one swipe of this press.
    _swiped = true;
    // Screen y grows downward; the board's grows upward.
    const Engine::Vector3 direction{drag.x / distance, -drag.y / distance, 0};
    Render::Vector2Int target = cell;
    switch (FieldViewUtils::GetDragDirection(direction, DiagonalBand)) {
        case FieldViewUtils::DragDirection::Up:
            target = cell + Render::Vector2Int{0, 1};
            break;
        case FieldViewUtils::DragDirection::Down:
            target = cell + Render::Vector2Int{0, -1};
            break;
        case FieldViewUtils::DragDirection::Right:
            target = cell + Render::Vector2Int{1, 0};
            break;
        case FieldViewUtils::DragDirection::Left:
            target = cell + Render::Vector2Int{-1, 0};
            break;
        case FieldViewUtils::DragDirection::Diagonal:
            // The target stays the pressed cell, so a diagonal drag is reported as a swipe on that
            // cell.
            break;
    }
    if (OnBoard(target)) Toggle(target, SlotInteractionType::Swipe);
}

// --- Piece handlers ------------------------------------------------------------------------------------

Action FieldView::ElementRemoval(const std::shared_ptr<IElement>& element, Action onComplete) {
    // Wraps a completion so that the registry entry goes first and the board's callback then finds
    // the piece without a view. The field is held through a reference that is tested on use, so
    // the callback still runs when the field view has gone. The raw piece pointer serves as a
    // lookup key and is not dereferenced.
    Engine::Ref<FieldView> self(this);
    return [self, key = element.get(), onComplete = std::move(onComplete)] {
        if (FieldView* field = self.Get()) field->_elementsViewRegistry.Remove(key);
        if (onComplete) onComplete();
    };
}

void FieldView::SpawnElement(const std::shared_ptr<IElement>& element, bool withNestedAnimation,
                             std::function<void(BaseElementView*)> onComplete) {
    // The plain spawn runs without its install animation, because the view's own spawn animation
    // follows.
    BaseElementView& view = SpawnElement(element, false);
    Engine::Ref<BaseElementView> spawned(&view);
    view.SpawnElement(withNestedAnimation, [spawned, onComplete = std::move(onComplete)] {
        // The view may have gone while the animation ran, in which case the callback receives
        // null.
        if (onComplete) onComplete(spawned.Get());
    });
}

void FieldView::ReplaceElement(const std::shared_ptr<IElement>& element,
                               const std::shared_ptr<IElement>& replacementElement, Action onComplete) {
    // An old piece without a view is accepted. Its entry is taken out before the new piece is
    // spawned, so the new entry survives even when both arguments are the same object.
    if (BaseElementView* old = GetElementView(element.get(), false)) {
        _elementsViewRegistry.Remove(element.get());
        old->Dispose();
    }
    SpawnElement(replacementElement, false, [onComplete = std::move(onComplete)](BaseElementView*) {
        if (onComplete) onComplete();
    });
}

void FieldView::RecolorElement(const std::shared_ptr<IElement>& element, const std::shared_ptr<IElement>& newElement,
                               Action onComplete) {
    // Taken before the new view is spawned. If both arguments are the same object, a lookup
    // afterwards would find the new view.
    Engine::Ref<BaseElementView> old(GetElementView(element.get(), true));
    BaseElementView& fresh = SpawnElement(newElement, false);
    Engine::Ref<BaseElementView> made(&fresh);
    // The new view's own alpha is remembered before it is hidden. Both fades scale the remembered
    // values, so a view that was not fully opaque keeps its proportion.
    const float alpha = fresh.Alpha();
    fresh.SetAlpha(0);
    const float oldAlpha = old->Alpha();
    Engine::Ref<FieldView> self(this);
    // The old view fades out from 0 to 0.5 seconds and the new one fades in from 0.3 to 0.6, so
    // for 0.2 seconds both can be seen and the cell does not look empty.
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, Tween::To([] { return 0.0F; },
                                 [old, oldAlpha](float t) {
                                     if (auto* v = old.Get()) v->SetAlpha(oldAlpha * (1 - t));
                                 },
                                 1.0F, 0.5));
    sequence.Insert(0.3, Tween::To([] { return 0.0F; },
                                   [made, alpha](float t) {
                                       if (auto* v = made.Get()) v->SetAlpha(alpha * t);
                                   },
                                   1.0F, 0.3));
    sequence.OnComplete([self, old, key = element, onComplete = std::move(onComplete)] {
        if (auto* v = old.Get()) v->Dispose();
        // The entry goes only when it is still the old view's (the new piece may be the same object).
        if (FieldView* field = self.Get(); field != nullptr && field->_elementsViewRegistry.Get(key.get()) == old.Get())
            field->_elementsViewRegistry.Remove(key.get());
        if (onComplete) onComplete();
    });
}

void FieldView::EmitElement(const std::shared_ptr<IElement>& element, bool silent, Action onComplete) {
    BaseElementView& view = SpawnElement(element, false);
    view.Init();
    // A silent emission calls back before this method returns, so the caller must be ready for
    // that.
    if (silent) {
        if (onComplete) onComplete();
        return;
    }
    Engine::Ref<Engine::Node> node(&view.GetNode());
    // Hidden at scale zero at once, so the piece is not seen at full size before the tween's first
    // step.
    node->SetLocalScale({0, 0, 0});
    // A value tween with no target: the board hears back even when the view goes mid-way.
    Tween::To([] { return 0.0F; },
              [node](float s) {
                  if (Engine::Node* n = node.Get()) n->SetLocalScale({s, s, s});
              },
              1.0F, EmitScaleSeconds)
        .SetEase(Tween::Ease::OutQuad)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void FieldView::FallElement(const std::shared_ptr<IElement>& element, Action onComplete) {
    BaseElementView& view = *GetElementView(element.get(), true);
    // The slot is read as the destination, so the board must have moved the piece to its new slot
    // before calling this.
    const std::shared_ptr<Slot> slot = element->GetSlot();
    const Render::Vector2 target =
        FieldViewUtils::ToWorldCoords(slot != nullptr ? slot->Position : Render::Vector2Int{});
    // The offset is worked out from the piece as it is now and set before the view starts to move.
    UpdateElementLayerOffset(*element, view);
    view.StartMove();
    view.MoveToPointWithAcceleration(target, std::move(onComplete));
}

void FieldView::StopFallElement(const std::shared_ptr<IElement>& element, Action onComplete) {
    BaseElementView& view = *GetElementView(element.get(), true);
    view.StopMove(element->GetDirection(), std::move(onComplete));
    // A piece that was removed on landing pushes nothing.
    if (!element->Removed()) BumpNextElement(*element);
}

// Passes the knock of a landing on to the next cell in the piece's direction: to the piece there
// if it counts as falling, or to the water if the cell is empty. Either lookup throws when the
// expected view is missing. Hint pieces give no knock.
void FieldView::BumpNextElement(const IElement& element) {
    if (IsHintPiece(element)) return;
    const std::shared_ptr<Slot> slot = element.GetSlot();
    if (slot == nullptr) return;
    const std::shared_ptr<Slot> next = slot->GetRelative(element.GetDirection());
    if (next == nullptr) return;
    if (next->Element != nullptr && next->Element->Falling()) {
        GetElementView(next->Element.get(), true)->Bump(element.GetDirection());
    } else if (next->Element == nullptr && next->Water) {
        GetWaterView(next.get(), true)->Bump();
    }
}

void FieldView::BrakeElement(const std::shared_ptr<IElement>& element, int distance) {
    GetElementView(element.get(), true)->Brake(distance);
}

void FieldView::AccelerateElement(const std::shared_ptr<IElement>& element) {
    GetElementView(element.get(), true)->Accelerate();
}

void FieldView::MatchVelocity(const std::shared_ptr<IElement>& leadingElement,
                              const std::shared_ptr<IElement>& followingElement) {
    // What the follower takes over is the leader's mass, not its present speed.
    const float mass = GetElementView(leadingElement.get(), true)->Mass();
    GetElementView(followingElement.get(), true)->MatchMass(mass);
}

void FieldView::DisappearElement(const std::shared_ptr<IElement>& element) {
    BaseElementView& view = *GetElementView(element.get(), true);
    view.Disappear(view.Velocity);
}

void FieldView::RedirectElement(const std::shared_ptr<IElement>& element, ElementDirection direction) {
    GetElementView(element.get(), true)->Redirect(direction);
}

void FieldView::SwapElements(const std::vector<std::shared_ptr<IElement>>& elements, bool isBack, Action onComplete) {
    Play(isBack ? WrongSwapSoundId : SwapSoundId);
    // One signal is expected per piece, so `onComplete` waits for the slowest view. A swap of two
    // pieces needs two.
    auto countdown = std::make_shared<CountdownAction>(static_cast<int>(elements.size()), std::move(onComplete));
    if (elements.empty()) {
        // With no pieces there is no view to signal, so it is done here.
        countdown->Signal();
        return;
    }
    bool first = true;
    for (const std::shared_ptr<IElement>& element : elements) {
        BaseElementView& view = *GetElementView(element.get(), true);
        const std::shared_ptr<Slot> slot = element->GetSlot();
        const Render::Vector2 target =
            FieldViewUtils::ToWorldCoords(slot != nullptr ? slot->Position : Render::Vector2Int{});
        // The target is the piece's present slot, so the model has to be swapped before this call.
        // The last argument is true for the first piece alone.
        view.MoveToPointWithVelocity(
            target, SwapVelocity, [countdown] { countdown->Signal(); }, first);
        first = false;
    }
}

void FieldView::RemoveElement(const std::shared_ptr<IElement>& element, bool ignoreDestroyAinmation,
                              const RemoveElementOptions& options, Action onComplete) {
    BaseElementView& view = *GetElementView(element.get(), true);
    // The piece stays registered while its removal animation runs. The entry goes when the view
    // calls the wrapped completion.
    view.RemoveElement(ignoreDestroyAinmation, options, ElementRemoval(element, std::move(onComplete)));
}

void FieldView::RemoveBombElement(const std::shared_ptr<Bomb>& element, const std::vector<Render::Vector2Int>& slots,
                                  std::function<void(int)> onWaveExplode, Action onComplete) {
    // Throws when the registered view is not a bomb's. The wave callback goes straight to the
    // view, and the completion is wrapped so that it also clears the entry.
    auto& view = Cast<BombView>(GetElementView(element.get(), true));
    view.RemoveBombElement(*element, slots, std::move(onWaveExplode), ElementRemoval(element, std::move(onComplete)));
}

void FieldView::DisappearBombElement(const std::shared_ptr<Bomb>& element, Action onComplete) {
    auto& view = Cast<BombView>(GetElementView(element.get(), true));
    view.DisappearBombElement(*element, ElementRemoval(element, std::move(onComplete)));
}

void FieldView::RemovePoliceElement(const std::shared_ptr<Police>& element, Render::Vector2 endPosition,
                                    std::function<void(int)> onWaveExplode, Action onComplete) {
    auto& view = Cast<PoliceView>(GetElementView(element.get(), true));
    view.RemovePoliceElement(*element, endPosition, std::move(onWaveExplode),
                             ElementRemoval(element, std::move(onComplete)));
}

void FieldView::RemoveJokerElement(const std::shared_ptr<Joker>& element, std::optional<ElementColor> color,
                                   bool ignoreDestroyAinmation, Action onComplete) {
    auto& view = Cast<JokerView>(GetElementView(element.get(), true));
    view.RemoveJokerElement(*element, color, ignoreDestroyAinmation, ElementRemoval(element, std::move(onComplete)));
}

void FieldView::RemoveFloor(const std::shared_ptr<IFloor>& floor, Action onComplete) {
    // The floor's class and slot are read before the removal starts, so the trap step at the end
    // does not depend on what `onComplete` changes.
    const bool oil = dynamic_cast<const Oil*>(floor.get()) != nullptr;
    BaseFloorView& view = *GetFloorView(floor.get(), true);
    const std::shared_ptr<Slot> slot = floor->GetSlot();
    Engine::Ref<FieldView> self(this);
    view.RemoveElement([self, key = floor.get(), onComplete = std::move(onComplete)] {
        if (FieldView* field = self.Get()) field->_floorElementsViewRegistry.Remove(key);
        if (onComplete) onComplete();
    });
    // The lock trap comes back as soon as the oil starts to go, without waiting for the removal to
    // finish. Other floors do not bring it back here; UpdateTraps can do so for given slots.
    if (oil && slot != nullptr && slot->TrapLock) {
        if (TrapView* trap = _trapSlotsViewRegistry.Get(slot.get())) trap->ShowTrap();
    }
}

void FieldView::RemoveMatch(const std::vector<std::shared_ptr<IElement>>& /*elements*/,
                            const std::shared_ptr<Slot>& /*slot*/) {
    // Just the sound of the match. The pieces and the slot are not used, and no view changes.
    Play(MatchSoundId);
}

void FieldView::RemoveFigure(const std::vector<std::shared_ptr<Chip>>& chips,
                             const std::shared_ptr<IElement>& bonusElement,
                             const std::shared_ptr<IElement>& elementToRemoving, Action onComplete) {
    // Two things have to finish before the board hears back: the bonus piece's spawn animation and
    // the merging of the chips.
    auto countdown = std::make_shared<CountdownAction>(2, std::move(onComplete));
    if (elementToRemoving != nullptr) {
        BaseElementView* removing = GetElementView(elementToRemoving.get(), true);
        // The entry goes before the bonus piece is spawned, so it cannot take the new one with it
        // if both are the same object.
        _elementsViewRegistry.Remove(elementToRemoving.get());
        removing->Dispose();
    }
    SpawnElement(bonusElement, true, [countdown](BaseElementView*) { countdown->Signal(); });
    const std::shared_ptr<Slot> slot = bonusElement->GetSlot();
    const Render::Vector2 target =
        FieldViewUtils::ToWorldCoords(slot != nullptr ? slot->Position : Render::Vector2Int{});
    // The chips leave the registry at once, so this list is what the final callback uses to find
    // and dispose their views.
    auto merged = std::make_shared<std::vector<Engine::Ref<BaseElementView>>>();
    Tween::Sequence sequence = Tween::NewSequence();
    for (const std::shared_ptr<Chip>& chip : chips) {
        BaseElementView* view = GetElementView(chip.get(), false);
        // A chip without a view is skipped. If that leaves none, the sequence holds just its
        // callback, which still gives the second signal.
        if (view == nullptr) continue;
        _elementsViewRegistry.Remove(chip.get());
        Engine::Ref<BaseElementView> ref(view);
        merged->push_back(ref);
        // Speeds up the whole sequence. The last step ends at 0.466 + 0.033 = 0.499, so the merge
        // takes about 0.285 real seconds.
        sequence.SetTimeScale(1.75);
        Engine::Ref<Engine::Node> node(&view->GetNode());
        const Engine::Vector3 from = node->LocalPosition();
        const Engine::Vector3 scale = node->LocalScale();
        const float alpha = view->Alpha();
        // Chips slide to the bonus piece's cell. The InBack ease makes them draw back a little
        // before they go.
        sequence.Insert(0, Tween::To([] { return 0.0F; },
                                     [node, from, target](float t) {
                                         if (Engine::Node* n = node.Get())
                                             n->SetLocalPosition({from.x + (target.x - from.x) * t,
                                                                  from.y + (target.y - from.y) * t, from.z});
                                     },
                                     1.0F, 0.48)
                               .SetEase(Tween::Ease::InBack));
        sequence.Insert(0.16, Tween::To([] { return 0.0F; },
                                        [node, scale](float t) {
                                            if (Engine::Node* n = node.Get()) {
                                                // Shrinks to 0.9 of the chip's own scale, not of a
                                                // fixed size: halfway through, the factor is 0.95.
                                                // The next tween takes up from 0.9, so the size does
                                                // not jump between the two.
                                                const float s = 1 + (0.9F - 1) * t;
                                                n->SetLocalScale({scale.x * s, scale.y * s, scale.z * s});
                                            }
                                        },
                                        1.0F, 0.22));
        sequence.Insert(0.4, Tween::To([] { return 0.0F; },
                                       [node, scale](float t) {
                                           if (Engine::Node* n = node.Get()) {
                                               const float s = 0.9F + (0.3F - 0.9F) * t;
                                               n->SetLocalScale({scale.x * s, scale.y * s, scale.z * s});
                                           }
                                       },
                                       1.0F, 0.083));
        // The fade fills the last moments of the slide, so the chips vanish as they arrive.
        sequence.Insert(0.466, Tween::To([] { return 0.0F; },
                                         [ref, alpha](float t) {
                                             if (BaseElementView* v = ref.Get()) v->SetAlpha(alpha * (1 - t));
                                         },
                                         1.0F, 0.033));
    }
    // Runs once all the inserted tweens are done. The signal comes before the views are disposed,
    // and a view that has gone in the meantime is skipped.
    sequence.AppendCallback([countdown, merged] {
        countdown->Signal();
        for (const auto& ref : *merged) {
            if (BaseElementView* v = ref.Get()) v->Dispose();
        }
    });
}

void FieldView::TouchElement(const std::shared_ptr<IElement>& element) {
    // A piece without a view is passed over here and in HideElement, where most other handlers
    // would throw.
    if (BaseElementView* view = GetElementView(element.get(), false)) view->Touch();
}

void FieldView::HideElement(const std::shared_ptr<IElement>& element) {
    if (BaseElementView* view = GetElementView(element.get(), false)) view->Hide();
}

void FieldView::SwitchBlockElement(const std::shared_ptr<IElement>& element) {
    Cast<BlockView>(GetElementView(element.get(), true)).ActivateElement();
}

void FieldView::TrapElement(const std::shared_ptr<IElement>& element,
                            const std::shared_ptr<IDecorator>& /*decorator*/) {
    const std::shared_ptr<Slot> slot = element != nullptr ? element->GetSlot() : nullptr;
    if (slot == nullptr) return;
    // The trap is found by the slot the piece stands in. TrapView::Spawn then plays the foam for a
    // sleep trap and does nothing for a lock trap.
    if (TrapView* trap = _trapSlotsViewRegistry.Get(slot.get())) trap->Spawn();
}

void FieldView::SwitchTrapedElement(const std::shared_ptr<IElement>& /*element*/,
                                    const std::shared_ptr<IDecorator>& decorator) {
    // The view on the board is registered under the decorator, so that is the key, not the wrapped
    // piece.
    auto& view = Cast<BaseDecoratorView>(GetElementView(decorator.get(), true));
    const std::shared_ptr<IElement> inner = decorator->GetElement();
    // The inner view comes straight from the factory and not through SpawnElement, so it gets no
    // registry entry and no place on the board of its own; the decorator's view carries it. Null
    // means that nothing is wrapped any more.
    view.SwitchElementView(inner != nullptr ? &_elementViewFactory->Create(inner) : nullptr);
}

void FieldView::UpdateTraps(const std::vector<std::shared_ptr<Slot>>& slots) {
    for (const std::shared_ptr<Slot>& slot : slots) {
        // Sleep traps are left out, since they are not hidden under a floor.
        if (slot == nullptr || !slot->TrapLock) continue;
        if (TrapView* trap = _trapSlotsViewRegistry.Get(slot.get())) trap->ShowTrap();
    }
}

void FieldView::SwitchChests() {
    for (const std::shared_ptr<Slot>& slot : GameRecord().ChestsSlots) {
        const auto* chest = slot != nullptr ? dynamic_cast<const Chest*>(slot->Element.get()) : nullptr;
        // A listed slot may be empty or hold another piece by now, and then it is passed over. For
        // a chest the view is told the level from the model.
        if (chest == nullptr) continue;
        Cast<ChestView>(GetElementView(chest, true)).Switch(chest->Level);
    }
}

void FieldView::FreePad(const std::shared_ptr<IFloor>& element) {
    auto* pad = dynamic_cast<PadView*>(GetFloorView(element.get(), true));
    // A floor without a view has already thrown in the lookup, so this catches a view of another
    // class.
    if (pad == nullptr) throw std::logic_error("Unexpected floor view class");
    pad->FreePad();
}

void FieldView::RemoveMark(const std::shared_ptr<IElement>& element) {
    // The view is required for any piece, not just for chips, because the seagull sets off from
    // its world position.
    BaseElementView& view = *GetElementView(element.get(), true);
    if (dynamic_cast<const Chip*>(element.get()) != nullptr) Cast<ChipView>(&view).RemoveMark();
    // Without a seagull factory the mark still goes; just the flight is left out.
    if (_seagullViewFactory == nullptr) return;
    SeagullView& seagull = _seagullViewFactory->Create();
    seagull.GetNode().SetParent(&ContainerNode(), false);
    seagull.Inititalize();
    seagull.Emit(view.GetNode().WorldPosition());
}

void FieldView::ApplyBooster(BoosterType /*boosterType*/, const std::shared_ptr<Slot>& /*slot*/,
                             const Action& /*onComplete*/, const Action& /*onAnimationComplete*/) {}

// --- Show sequence -------------------------------------------------------------------------------------

void FieldView::ShowField(Action onComplete) {
    Play(AppearGameFieldSoundId);
    Engine::Ref<Engine::Node> wrapper(_fieldWrapper.Get());
    // Without a wrapper the tween still runs with nothing to move, so `onComplete` comes after the
    // same 0.45 seconds.
    const float from = wrapper.Get() != nullptr ? wrapper->WorldPosition().x : 0;
    const float to = _fieldFinalPosition.x;
    Tween::To([] { return 0.0F; },
              [wrapper, from, to](float t) {
                  if (Engine::Node* w = wrapper.Get()) {
                      // The position is read anew at each step and just x is replaced, so the
                      // slide leaves y and z as they are.
                      Engine::Vector3 at = w->WorldPosition();
                      at.x = from + (to - from) * t;
                      w->SetWorldPosition(at);
                  }
              },
              1.0F, SlideInSeconds)
        .SetEase(Tween::Ease::OutExpo)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

Engine::Routine FieldView::ShowElements(Action onComplete) {
    // A copy of the entries, because pieces may be added or removed while the routine waits
    // between steps. Each view is tested before use for the same reason.
    const auto entries = _elementsViewRegistry.Entries();
    for (const auto& [element, view] : entries) {
        if (!element->AnimatedReveal()) continue;
        if (dynamic_cast<const IDecorator*>(element.get()) != nullptr) {
            // For a rope or dirt, this pass reveals the wrapped piece and leaves the decorator
            // itself to ShowDecorators.
            const bool wraps = dynamic_cast<const RopeDecorator*>(element.get()) != nullptr ||
                               dynamic_cast<const DirtDecorator*>(element.get()) != nullptr;
            if (auto* decorator = dynamic_cast<BaseDecoratorView*>(view.Get()); wraps && decorator != nullptr) {
                if (BaseElementView* inner = decorator->ElementView()) inner->Reveal(true);
            }
        } else if (BaseElementView* v = view.Get()) {
            v->Reveal(false);
        }
        // The pause follows each entry that takes part, even a decorator with nothing to reveal
        // here. Twenty such entries take 20 x 0.05 + 0.01 = 1.01 seconds.
        co_await Engine::WaitSeconds{RevealStepSeconds};
    }
    co_await Engine::WaitSeconds{RevealEndSeconds};
    if (onComplete) onComplete();
}

Engine::Routine FieldView::ShowDecorators(Action onComplete) {
    const auto entries = _elementsViewRegistry.Entries();
    for (const auto& [element, view] : entries) {
        // Takes the entries that ShowElements held back. The others are passed over without a
        // pause, so a board without decorators finishes after the closing wait alone.
        if (!element->AnimatedReveal() || dynamic_cast<const IDecorator*>(element.get()) == nullptr) continue;
        if (BaseElementView* v = view.Get()) v->Reveal(false);
        co_await Engine::WaitSeconds{RevealStepSeconds};
    }
    co_await Engine::WaitSeconds{RevealEndSeconds};
    if (onComplete) onComplete();
}

void FieldView::ShowElementHint(const Slot& slot) {
    // An empty cell is fine, but a piece without a view throws.
    if (slot.Element == nullptr) return;
    GetElementView(slot.Element.get(), true)->Hint();
}

Engine::Routine FieldView::ShowHints(Action onComplete) {
    co_await Engine::WaitSeconds{HintsStartSeconds};
    // Holding the shared pointer keeps the matrix alive across the waits, even if the game record
    // gets another field meanwhile.
    const std::shared_ptr<SlotMatrix> field = GameRecord().Field;
    if (field != nullptr) {
        for (const std::shared_ptr<Slot>& slot : *field) {
            if (slot == nullptr) continue;
            const IFloor* floor = slot->Floor.get();
            const IElement* element = slot->Element.get();
            if (dynamic_cast<const Spread*>(floor) != nullptr) {
                // The spread is the one floor that gets a hint of its own; in the other cases just
                // the piece on the cell is hinted.
                GetFloorView(floor, true)->Hint();
                ShowElementHint(*slot);
                Play(HintSoundlId);
                co_await Engine::WaitSeconds{RevealStepSeconds};
            }
            if (dynamic_cast<const Oil*>(floor) != nullptr || dynamic_cast<const Artifact*>(element) != nullptr ||
                dynamic_cast<const Escort*>(element) != nullptr) {
                ShowElementHint(*slot);
                Play(HintSoundlId);
                co_await Engine::WaitSeconds{RevealStepSeconds};
            }
            if (dynamic_cast<const Pad*>(floor) != nullptr) {
                ShowElementHint(*slot);
                Play(HintSoundlId);
                co_await Engine::WaitSeconds{RevealStepSeconds};
                // The pad belongs to one slot but covers four, so the other three are looked at
                // too. Empty ones are skipped without a pause; with all four filled, the pad takes
                // 4 x 0.05 = 0.2 seconds.
                for (const std::shared_ptr<Slot>& near : {slot->Right(), slot->Bottom(), slot->BottomRight()}) {
                    if (near == nullptr || near->Element == nullptr) continue;
                    ShowElementHint(*near);
                    Play(HintSoundlId);
                    co_await Engine::WaitSeconds{RevealStepSeconds};
                }
            }
        }
    }
    co_await Engine::WaitSeconds{RevealEndSeconds};
    if (onComplete) onComplete();
}

void FieldView::ShowGameFinishingAnimation(bool win, Action onComplete) {
    // A lost game has no animation, so the callback runs before this method returns.
    if (!win) {
        if (onComplete) onComplete();
        return;
    }
    // The lambda captures nothing and takes what it needs as parameters. A coroutine keeps its
    // parameters in its own frame, while captures would sit in the temporary lambda object and be
    // gone after the first wait.
    StartRoutine([](FieldView& self, Action done) -> Engine::Routine {
        self.Play(CollectAllSoundId);
        co_await Engine::WaitSeconds{WinFinishingSeconds};
        // The board goes on after 0.3 seconds, and the jingle starts after the callback has run.
        if (done) done();
        self.Play(CompletedJingleSoundId);
    }(*this, std::move(onComplete)));
}

// --- Messages ------------------------------------------------------------------------------------------

void FieldView::ShowHypeMessage(Action onComplete) {
    if (_hypeMessageViewFactory == nullptr) throw std::logic_error("Service is not initialized");
    HypeMessageView& message = _hypeMessageViewFactory->Create();
    // Messages hang under the board's own node and not under the field container that holds the
    // pieces.
    message.GetNode().SetParent(&GetNode(), true);
    message.SetLayer(FieldViewUtils::Layers::Messages);
    message.Show(GameRecord().MovePoints, std::move(onComplete));
}

void FieldView::ShowNoMoves() {
    // Any other locale, or no localization service at all, gets the English message.
    const bool russian = _localizationService != nullptr && _localizationService->Locale() == "ru";
    PopupMessageView::Factory* factory =
        russian ? static_cast<PopupMessageView::Factory*>(_noMovesRUPopupMessageViewFactory.get())
                : _noMovesENPopupMessageViewFactory.get();
    if (factory == nullptr) throw std::logic_error("Service is not initialized");
    Play(NoMovesSoundId);
    PopupMessageView& popup = factory->Create();
    popup.GetNode().SetParent(&GetNode(), true);
    popup.SetLayer(FieldViewUtils::Layers::Messages);
    // Nothing waits for this message, so no callback is passed.
    popup.Show(nullptr);
}

void FieldView::ShowLabel(const std::string& text, const Slot& slot, std::optional<ElementColor> color, bool isBigScore,
                          float extraDelay) {
    if (_pointsViewFactory == nullptr) throw std::logic_error("Service is not initialized");
    // Counts the labels put on this slot since the player last touched the board. It is taken
    // before the new one is added, so the first label counts 0.
    const auto count = std::count_if(_pointsAnimationSlots.begin(), _pointsAnimationSlots.end(),
                                     [&slot](const std::shared_ptr<Slot>& each) { return each.get() == &slot; });
    // The slot must already be owned by a shared pointer, otherwise shared_from_this throws. The
    // const is cast away because the list holds pointers to non-const slots.
    _pointsAnimationSlots.push_back(std::const_pointer_cast<Slot>(slot.shared_from_this()));
    PointsView& label = _pointsViewFactory->Create();
    label.GetNode().SetParent(&ContainerNode(), false);
    PlaceLocal(label.GetNode(), FieldViewUtils::ToWorldCoords(slot.Position));
    label.Initialize(text, color);
    // Each earlier label on the cell adds a tenth of a second. The third label with an extra delay
    // of 0.15 waits 2 x 0.1 + 0.15 = 0.35 seconds, so the labels do not cover one another.
    label.Show(slot.Emitter, isBigScore, static_cast<float>(count) * 0.1F + extraDelay);
}

void FieldView::ShowPoints(int points, const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color) {
    if (slot == nullptr) return;
    const bool big = points > 100;
    // The extra delay is for small scores without a colour: 50 without one waits 0.15 seconds
    // more, while 50 with a colour, or 150 of either kind, does not. Exactly 100 still counts as
    // small.
    ShowLabel(std::to_string(points), *slot, color, big, !big && !color ? 0.15F : 0);
}

void FieldView::ShowCollectedResource(const std::string& amount, const std::shared_ptr<Slot>& slot) {
    if (slot == nullptr) return;
    // The amount is shown as the text it comes in, without a colour, in the small style and with
    // the same extra delay as a small score without a colour.
    ShowLabel(amount, *slot, std::nullopt, false, 0.15F);
}

}  // namespace Tidewell::Game
