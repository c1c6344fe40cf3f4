/*
 * Turns a slot matrix into nodes under one container and takes them away again. Show empties the
 * previous board, makes the factories if they are missing, hands the matrix to the shared
 * overlays, then walks the cells making floor, features, route and piece before it aims the
 * camera. Features come from Make, floors and pieces from the makers behind the factories; both
 * ways record the root node in _views, which is how Clear knows what to destroy.
 */
#include "board_view/Preview/BoardPreview.h"

#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board/Elements/Dummies/StripDummy.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Format/LevelBoardReader.h"
#include "board/Game.h"
#include "board_view/Factories/ElementViewFactory.h"
#include "board_view/Factories/FloorViewFactory.h"
#include "board_view/Features/EmitterView.h"
#include "board_view/Features/SlotFeatureViews.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Floors/OilView.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Floors/SpreadView.h"
#include "board_view/Floors/StripView.h"
#include "board_view/Layout/GameCameraScaler.h"
#include "board_view/Overlays/RouteView.h"
#include "board_view/Pieces/BlockDummyView.h"
#include "board_view/Pieces/BlockView.h"
#include "board_view/Pieces/BombView.h"
#include "board_view/Pieces/ChargeView.h"
#include "board_view/Pieces/ChestView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/ContainerDummyView.h"
#include "board_view/Pieces/ContainerView.h"
#include "board_view/Pieces/JokerView.h"
#include "board_view/Pieces/PoliceView.h"
#include "board_view/Pieces/RandomContainerDummyView.h"
#include "board_view/Pieces/RandomContainerView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"

#include <functional>
#include <stdexcept>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BoardPreview> registration;

// A piece or floor over 2 × 2 cells sits at the corner its cell shares with the right, lower and lower-right
// cells.
Render::Vector2 SharedCorner(Render::Vector2Int cell) {
    // Half a tile right and half a tile down, with y growing upwards: for 1 × 1 tiles a centre at
    // (2.5, 3.5) gives (3, 3).
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(cell);
    return {centre.x + FieldViewUtils::TileSize.x * 0.5f, centre.y - FieldViewUtils::TileSize.y * 0.5f};
}

}  // namespace

// The loader is kept as a plain pointer that the view makers use too, so it has to outlive the
// preview. Call this before the first board that is to be drawn: without a loader no cell views
// are made.
void BoardPreview::Construct(UI::LayoutLoader& loader, std::shared_ptr<Engine::Resources> resources,
                             std::shared_ptr<Audio::IAudioPlayer> audioPlayer) {
    _loader = &loader;
    _resources = std::move(resources);
    _audioPlayer = std::move(audioPlayer);
}

// A false result leaves nothing on show: both failures here clear the previous board, and Show
// clears it before its own check.
bool BoardPreview::ShowLevelText(std::string_view text, int pattern) {
    LevelBoard board;
    const Json::Result read = LevelBoardReader::ReadText(text, board);
    if (!read) {
        Engine::Log::Error("Unable to show the board of a level text: {0}", read.Error());
        Clear();
        return false;
    }
    // Patterns count from 0: a text with two of them accepts 0 and 1 and refuses 2.
    if (pattern < 0 || static_cast<std::size_t>(pattern) >= board.Patterns.size()) {
        Engine::Log::Error("Unable to show pattern {0} of a level text with {1}", pattern, board.Patterns.size());
        Clear();
        return false;
    }
    return Show(board.Patterns[static_cast<std::size_t>(pattern)].Field);
}

// Destroys the recorded cell views, then gives the shared overlays an empty matrix; the overlays
// are not in _views, so they stay for the next board.
void BoardPreview::Clear() {
    for (const auto& view : _views) {
        if (Engine::Node* node = view.Get()) Engine::Destroy(*node);
    }
    _views.clear();
    _field.reset();
    const SlotMatrix none;
    if (_fieldBackgroundView.Get() != nullptr) _fieldBackgroundView->Initialize(none);
    if (_fieldGlowView.Get() != nullptr) _fieldGlowView->Initialize(none);
    if (_commonOilView.Get() != nullptr) _commonOilView->Initialize(none);
    if (_commonRouteView.Get() != nullptr) _commonRouteView->Initialize(none);
}

// The field comes in by value, so passing this preview's own Field() works: Clear drops the member
// while the parameter still holds the matrix. A null field counts as 0 x 0 cells.
bool BoardPreview::Show(std::shared_ptr<SlotMatrix> field) {
    Clear();
    const Render::Vector2Int size = field ? field->Size() : Render::Vector2Int{};
    if (size.x <= 0 || size.y <= 0) {
        if (!_reportedEmpty) Engine::Log::Error("Unable to show a board of {0} x {1} cells", size.x, size.y);
        _reportedEmpty = true;
        return false;
    }
    _field = std::move(field);
    _reportedEmpty = false;
    // One Game is kept for all boards because the factories are given it when they are made;
    // setting its flags here needs no new factories.
    if (_game == nullptr) _game = std::make_shared<Game>();
    _game->HasAnimations = _hasAnimations;
    _game->HasIdles = _hasIdles;
    MakeFactories();  // the next run of empty boards is logged again
    if (Engine::Node* wrapper = _wrapper.Get()) {
        // Shifts the lower-left corner by half the board so that the centre lands on the parent's
        // origin: 10 × 8 cells of size 1 × 1 give (-5, -4).
        wrapper->SetLocalPosition({-static_cast<float>(size.x) * FieldViewUtils::TileSize.x / 2,
                                   -static_cast<float>(size.y) * FieldViewUtils::TileSize.y / 2, 0});
    }
    // The glow's own placement is set from the wrapper's each time.
    if (_fieldGlowView.Get() != nullptr) {
        _fieldGlowView->GetNode().SetLocalPosition({});
        _fieldGlowView->GetNode().SetLocalScale({1, 1, 1});
        _fieldGlowView->Initialize(*_field);
    }
    if (_fieldBackgroundView.Get() != nullptr) _fieldBackgroundView->Initialize(*_field);
    if (_commonOilView.Get() != nullptr) _commonOilView->Initialize(*_field);
    if (_commonRouteView.Get() != nullptr) _commonRouteView->Initialize(*_field);
    int routeOrder = 0;
    for (const std::shared_ptr<Slot>& slot : *_field) {
        if (slot == nullptr || slot->Ghost) continue;
        ShowFloor(slot);
        ShowSlot(slot);
        if (slot->Route && _commonRouteView.Get() != nullptr) {
            if (Engine::Node* node = Make(_routeView, FieldViewUtils::ToWorldCoords(slot->Position))) {
                if (auto* route = node->GetComponent<RouteView>()) {
                    route->Construct(_commonRouteView.Get());
                    route->Initialize(*slot);
                    // Numbers start at 1 and follow the matrix's order; the count rises only once
                    // a RouteView is found, so a cell without one leaves no gap.
                    route->UpdateOrder(++routeOrder);
                }
            }
        }
        ShowPiece(slot);
    }
    FitCamera();
    return true;
}

// Places the root only after the loader has made it, and records it for Clear. Null means no
// loader, no container or no root, and callers then skip that feature.
Engine::Node* BoardPreview::Make(const std::string& layout, Render::Vector2 localPosition) {
    if (_loader == nullptr || _container.Get() == nullptr) return nullptr;
    const UI::LayoutResult made = _loader->Instantiate(layout, *_container);
    Engine::Node* root = made.Root();
    if (root == nullptr) return nullptr;
    root->SetLocalPosition({localPosition.x, localPosition.y, 0});
    _views.emplace_back(root);
    return root;
}

// Returns the function a view factory uses to make a view. It copies the layout name, since
// callers pass temporaries, but holds this preview by pointer, so the factories must not be used
// after the preview is gone.
template <class TView>
std::function<TView&()> BoardPreview::Maker(const std::string& layout) {
    return [this, layout]() -> TView& {
        UI::InstantiateOptions options;
        // Hands over settings, audio and resources before the new node is activated; a root
        // without a BaseElementView is left as it is.
        options.beforeActivate = [this](Engine::Node& root) {
            if (auto* view = root.GetComponent<BaseElementView>())
                view->SetDependencies(_settings, _audioPlayer, _resources);
        };
        const UI::LayoutResult made = _loader->Instantiate(layout, *_container, options);
        TView* view = made.template RootComponent<TView>();
        // A root of the wrong type is destroyed before the throw, as it is not yet in _views and
        // Clear would not find it.
        if (view == nullptr) {
            if (made.Root() != nullptr) Engine::Destroy(*made.Root());
            throw ViewFactoryError("Unknown view template " + layout);
        }
        _views.emplace_back(made.Root());
        return *view;
    };
}

// The views come from the factories the field view uses, over this preview's templates.
void BoardPreview::MakeFactories() {
    // Both factories are made together, so testing one is enough. While the loader or container is
    // missing they stay null, ShowFloor and ShowPiece do nothing, and the next Show tries again.
    if (_elementViews != nullptr || _loader == nullptr || _container.Get() == nullptr) return;
    const std::string pieces = "Layouts/Board/";
    _elementViews = std::make_shared<ElementViewFactory>(
        _game, std::make_shared<ChipView::Factory>(Maker<ChipView>(pieces + "ChipView")),
        std::make_shared<BombView::Factory>(Maker<BombView>(pieces + "BombView")),
        std::make_shared<PoliceView::Factory>(Maker<PoliceView>(pieces + "PoliceView")),
        std::make_shared<JokerView::Factory>(Maker<JokerView>(pieces + "JokerView")),
        std::make_shared<BlockView::Factory>(Maker<BlockView>(pieces + "BlockView")),
        std::make_shared<BlockDummyView::Factory>(Maker<BlockDummyView>(pieces + "BlockDummyView")),
        std::make_shared<ChargeView::Factory>(Maker<ChargeView>(pieces + "ChargeView")),
        std::make_shared<ContainerView::Factory>(Maker<ContainerView>(pieces + "ContainerView")),
        std::make_shared<ContainerDummyView::Factory>(Maker<ContainerDummyView>(pieces + "ContainerDummyView")),
        std::make_shared<RandomContainerView::Factory>(Maker<RandomContainerView>(pieces + "RandomContainerView")),
        std::make_shared<RandomContainerDummyView::Factory>(
            Maker<RandomContainerDummyView>(pieces + "RandomContainerDummyView")),
        std::make_shared<ChestView::Factory>(Maker<ChestView>(pieces + "ChestView")));
    _floorViews = std::make_shared<FloorViewFactory>(
        _game, std::make_shared<OilView::Factory>(Maker<OilView>(_oilView)),
        std::make_shared<PadView::Factory>(Maker<PadView>(_padView)),
        std::make_shared<SpreadView::Factory>(Maker<SpreadView>(_spreadView)),
        std::make_shared<StripView::Factory>(Maker<StripView>(_stripView)),
        Inject::Optional<Audio::IAudioPlayer>(_audioPlayer), Inject::Optional<Engine::Resources>(_resources));
    _floorViews->SetCommonOil(_commonOilView.Get());
}

void BoardPreview::ShowFloor(const std::shared_ptr<Slot>& slot) {
    if (slot->Floor == nullptr || _floorViews == nullptr) return;
    BaseFloorView& view = _floorViews->Create(slot->Floor);
    // A pad covers 2 × 2 cells and its slot is the upper-left one, hence the shared corner.
    const bool wide = dynamic_cast<const Pad*>(slot->Floor.get()) != nullptr;
    const Render::Vector2 at = wide ? SharedCorner(slot->Position) : FieldViewUtils::ToWorldCoords(slot->Position);
    view.GetNode().SetLocalPosition({at.x, at.y, 0});
    view.Install(false);
}

void BoardPreview::ShowPiece(const std::shared_ptr<Slot>& slot) {
    const std::shared_ptr<IElement>& element = slot->Element;
    if (element == nullptr || _elementViews == nullptr) return;
    BaseElementView* made = nullptr;
    // A logic_error skips this piece and the rest of the board is still shown; exceptions of other
    // types leave Show.
    try {
        made = &_elementViews->Create(element);
    } catch (const std::logic_error&) {
        return;  // a kind with no view yet
    }
    // Container is spelt with its namespace below because the member function Container() hides
    // the class name inside this class.
    BaseElementView& view = *made;
    // As the field view places them: a piece over 2 × 2 cells at their shared corner, any other at its cell's
    // centre moved by its own shift.
    const bool wide = dynamic_cast<const Tidewell::Game::Container*>(element.get()) != nullptr ||
                      dynamic_cast<const RandomContainer*>(element.get()) != nullptr;
    const Render::Vector2 at =
        wide ? SharedCorner(slot->Position) : FieldViewUtils::ToWorldCoords(slot->Position) + view.GetShiftPosition();
    view.GetNode().SetLocalPosition({at.x, at.y, 0});
    view.UpdateLayerOffset(FieldViewUtils::Layers::GetLayerOffset(element.get()));
}

void BoardPreview::ShowSlot(const std::shared_ptr<Slot>& slot) {
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(slot->Position);
    if (slot->Emitter) {
        if (Engine::Node* node = Make(_emitterView, centre)) {
            if (auto* view = node->GetComponent<EmitterView>()) {
                view->Construct(_audioPlayer);
                view->Initialize(slot->Position, slot->EmitDirection);
            }
        }
    }
    if (slot->Exit) {
        if (Engine::Node* node = Make(_exitView, centre)) {
            if (auto* view = node->GetComponent<ExitView>()) view->Initialize();
        }
    }
    if (slot->Turn) {
        if (Engine::Node* node = Make(_turnView, centre)) {
            if (auto* view = node->GetComponent<TurnView>()) view->Initialize(slot->TurnDirection);
        }
    }
    if (slot->TrapLock || slot->TrapSleep) {
        if (Engine::Node* node = Make(_trapView, centre)) {
            if (auto* view = node->GetComponent<TrapView>()) {
                view->Construct(_resources);
                // One template serves both traps: 0 for a lock, 1 for sleep, and a cell with both
                // flags gets 0.
                view->Initialize(slot->TrapLock ? 0 : 1, *slot);
            }
        }
    }
}

void BoardPreview::FitCamera() {
    Render::Camera* camera = Render::Camera::Main();
    if (camera == nullptr || _field == nullptr) return;
    auto* scaler = camera->GetNode().GetComponent<GameCameraScaler>();
    if (scaler == nullptr) return;
    // The playing cells, inside the ring of ghost cells the level text's board has.
    const Render::Vector2Int size = _field->Size();
    // A 10 × 8 matrix has 8 × 6 playing cells, and a margin of (1, 1) makes the fitted size 9 × 7.
    // A side of 2 or less is kept whole, since taking the ring off would leave nothing.
    const int width = size.x > 2 ? size.x - 2 : size.x, height = size.y > 2 ? size.y - 2 : size.y;
    scaler->FitField({static_cast<float>(width) + _margin.x, static_cast<float>(height) + _margin.y});
}

// Adds the wrapper's world position, or this node's own when there is no wrapper, to the cell's
// local centre. Scale and rotation are not taken into account, so the result holds for an
// unscaled, unrotated wrapper.
Render::Vector2 BoardPreview::GridToWorldPosition(Render::Vector2Int position) const {
    const Engine::Vector3 origin = _wrapper.Get() != nullptr ? _wrapper->WorldPosition() : GetNode().WorldPosition();
    const Render::Vector2 local = FieldViewUtils::ToWorldCoords(position);
    return {origin.x + local.x, origin.y + local.y};
}

// Takes off the same origin that GridToWorldPosition adds, so the two must change together. The
// cell is not compared with the field's size here.
Render::Vector2Int BoardPreview::WorldToGridPosition(Render::Vector2 position) const {
    const Engine::Vector3 origin = _wrapper.Get() != nullptr ? _wrapper->WorldPosition() : GetNode().WorldPosition();
    return FieldViewUtils::ToGridCoords({position.x - origin.x, position.y - origin.y});
}

}  // namespace Tidewell::Game
