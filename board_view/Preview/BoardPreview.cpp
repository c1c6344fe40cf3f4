#include "board_view/Preview/BoardPreview.h"

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Dummies/EscortDummy.h"
#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board/Elements/Dummies/StripDummy.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/ArtifactExit.h"
#include "board/Elements/Pieces/Barge.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Elements/Pieces/Iceberg.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Elements/Pieces/Satellite.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Elements/Pieces/Turtle.h"
#include "board/Elements/Pieces/Volcano.h"
#include "board/Format/LevelBoardReader.h"
#include "board/Queries/BoardWalk.h"
#include "board_view/Features/EmitterView.h"
#include "board_view/Features/SlotFeatureViews.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Floors/OilView.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Floors/SpreadView.h"
#include "board_view/Floors/StripView.h"
#include "board_view/Layout/GameCameraScaler.h"
#include "board_view/Obstacles/ArtifactExitView.h"
#include "board_view/Obstacles/ArtifactView.h"
#include "board_view/Obstacles/BargeView.h"
#include "board_view/Obstacles/BoxDecoratorView.h"
#include "board_view/Obstacles/BuoyView.h"
#include "board_view/Obstacles/DestroyerView.h"
#include "board_view/Obstacles/DirtDecoratorView.h"
#include "board_view/Obstacles/EscortDummyView.h"
#include "board_view/Obstacles/EscortView.h"
#include "board_view/Obstacles/IcebergView.h"
#include "board_view/Obstacles/PlagueView.h"
#include "board_view/Obstacles/RopeDecoratorView.h"
#include "board_view/Obstacles/SatelliteView.h"
#include "board_view/Obstacles/ShellView.h"
#include "board_view/Obstacles/TurtleView.h"
#include "board_view/Obstacles/VolcanoView.h"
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

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BoardPreview> registration;

template <class TView, class SetUp>
void With(Engine::Node& node, SetUp setUp) {
    if (auto* view = node.GetComponent<TView>()) setUp(*view);
}

// How far a barrier cell is from its block (1: right beside it), looking both ways along its direction; 1 when
// no block is found.
int BarrierLevel(const Slot& slot, ElementDirection direction) {
    const Render::Vector2Int step = BoardWalk::Step(direction);
    for (const Render::Vector2Int way : {Render::Vector2Int{-step.x, -step.y}, step}) {
        int level = 1;
        for (std::shared_ptr<Slot> next = slot.GetRelative(way); next != nullptr;
             next = next->GetRelative(way), ++level) {
            if (dynamic_cast<const Block*>(next->Element.get()) != nullptr) return level;
            if (dynamic_cast<const BlockDummy*>(next->Element.get()) == nullptr) break;
        }
    }
    return 1;
}

// A piece or floor over 2 × 2 cells sits at the corner its cell shares with the right, lower and lower-right
// cells.
Render::Vector2 SharedCorner(Render::Vector2Int cell) {
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(cell);
    return {centre.x + FieldViewUtils::TileSize.x * 0.5f, centre.y - FieldViewUtils::TileSize.y * 0.5f};
}

}  // namespace

void BoardPreview::Construct(UI::LayoutLoader& loader, std::shared_ptr<Engine::Resources> resources,
                             std::shared_ptr<Audio::IAudioPlayer> audioPlayer) {
    _loader = &loader;
    _resources = std::move(resources);
    _audioPlayer = std::move(audioPlayer);
}

bool BoardPreview::ShowLevelText(std::string_view text, int pattern) {
    LevelBoard board;
    const Json::Result read = LevelBoardReader::ReadText(text, board);
    if (!read) {
        Engine::Log::Error("Unable to show the board of a level text: {0}", read.Error());
        Clear();
        return false;
    }
    if (pattern < 0 || static_cast<std::size_t>(pattern) >= board.Patterns.size()) {
        Engine::Log::Error("Unable to show pattern {0} of a level text with {1}", pattern, board.Patterns.size());
        Clear();
        return false;
    }
    return Show(board.Patterns[static_cast<std::size_t>(pattern)].Field);
}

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

bool BoardPreview::Show(std::shared_ptr<SlotMatrix> field) {
    Clear();
    const Render::Vector2Int size = field ? field->Size() : Render::Vector2Int{};
    if (size.x <= 0 || size.y <= 0) {
        if (!_reportedEmpty) Engine::Log::Error("Unable to show a board of {0} x {1} cells", size.x, size.y);
        _reportedEmpty = true;
        return false;
    }
    _field = std::move(field);
    _reportedEmpty = false;  // the next run of empty boards is logged again
    if (Engine::Node* wrapper = _wrapper.Get()) {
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
                    route->UpdateOrder(++routeOrder);
                }
            }
        }
        ShowPiece(slot);
    }
    FitCamera();
    return true;
}

Engine::Node* BoardPreview::Make(const std::string& layout, Render::Vector2 localPosition) {
    if (_loader == nullptr || _container.Get() == nullptr) return nullptr;
    const UI::LayoutResult made = _loader->Instantiate(layout, *_container);
    Engine::Node* root = made.Root();
    if (root == nullptr) return nullptr;
    root->SetLocalPosition({localPosition.x, localPosition.y, 0});
    _views.emplace_back(root);
    return root;
}

void BoardPreview::ShowFloor(const std::shared_ptr<Slot>& slot) {
    IFloor* floor = slot->Floor.get();
    if (floor == nullptr) return;
    const FloorViewServices services{_audioPlayer, _resources, _commonOilView.Get()};
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(slot->Position);
    if (const auto* oil = dynamic_cast<const Oil*>(floor)) {
        if (Engine::Node* node = Make(_oilView, centre)) {
            if (auto* view = node->GetComponent<OilView>()) {
                view->Construct(services);
                view->Initialize(*oil, _hasIdles);
                view->Install(false);
            }
        }
    } else if (const auto* pad = dynamic_cast<const Pad*>(floor)) {
        if (Engine::Node* node = Make(_padView, SharedCorner(slot->Position))) {
            if (auto* view = node->GetComponent<PadView>()) {
                view->Construct(services);
                view->Initialize(*pad, _hasIdles);
                view->Install(false);
            }
        }
    } else if (const auto* spread = dynamic_cast<const Spread*>(floor)) {
        if (Engine::Node* node = Make(_spreadView, centre)) {
            if (auto* view = node->GetComponent<SpreadView>()) {
                view->Construct(services);
                view->Initialize(*spread, _hasAnimations, _hasIdles);
                view->Install(false);
            }
        }
    } else if (const auto* strip = dynamic_cast<const Strip*>(floor)) {
        if (Engine::Node* node = Make(_stripView, centre)) {
            if (auto* view = node->GetComponent<StripView>()) view->Initialize(*strip);
        }
    } else if (const auto* dummy = dynamic_cast<const StripDummy*>(floor)) {
        if (Engine::Node* node = Make(_stripView, centre)) {
            if (auto* view = node->GetComponent<StripView>()) view->Initialize(*dummy);
        }
    }
}

void BoardPreview::ShowPiece(const std::shared_ptr<Slot>& slot) {
    IElement* element = slot->Element.get();
    BaseElementView* view = MakePiece(slot, element);
    if (view == nullptr) return;
    Engine::Node* root = &view->GetNode();
    // As the field view places them: a piece over 2 × 2 cells at their shared corner, any other at its cell's
    // centre moved by its own shift.
    const bool wide = dynamic_cast<const Tidewell::Game::Container*>(element) != nullptr ||
                      dynamic_cast<const RandomContainer*>(element) != nullptr;
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(slot->Position);
    const Render::Vector2 shift = view->GetShiftPosition();
    const Render::Vector2 at = wide ? SharedCorner(slot->Position) : centre + shift;
    root->SetLocalPosition({at.x, at.y, 0});
    view->UpdateLayerOffset(FieldViewUtils::Layers::GetLayerOffset(element));
}

BaseElementView* BoardPreview::MakePiece(const std::shared_ptr<Slot>& slot, IElement* element) {
    if (element == nullptr || _loader == nullptr || _container.Get() == nullptr) return nullptr;
    // The template by kind, and how the view is set up from its piece.
    std::string layout;
    std::function<void(Engine::Node&)> initialize;
    if (const auto* chip = dynamic_cast<const Chip*>(element)) {
        layout = "ChipView";
        initialize = [=, this](Engine::Node& n) {
            With<ChipView>(n, [&](ChipView& v) { v.Initialize(*chip, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* joker = dynamic_cast<const Joker*>(element)) {
        layout = "JokerView";
        initialize = [=, this](Engine::Node& n) {
            With<JokerView>(n, [&](JokerView& v) { v.Initialize(*joker, _hasAnimations); });
        };
    } else if (const auto* bomb = dynamic_cast<const Bomb*>(element)) {
        layout = "BombView";
        initialize = [=, this](Engine::Node& n) {
            With<BombView>(n, [&](BombView& v) { v.Initialize(*bomb, _hasAnimations); });
        };
    } else if (const auto* police = dynamic_cast<const Police*>(element)) {
        layout = "PoliceView";
        initialize = [=, this](Engine::Node& n) { With<PoliceView>(n, [&](PoliceView& v) { v.Initialize(*police); }); };
    } else if (const auto* container = dynamic_cast<const Tidewell::Game::Container*>(element)) {
        layout = "ContainerView";
        initialize = [=, this](Engine::Node& n) {
            With<ContainerView>(n, [&](ContainerView& v) { v.Initialize(*container); });
        };
    } else if (const auto* dummy = dynamic_cast<const ContainerDummy*>(element)) {
        layout = "ContainerDummyView";
        initialize = [=, this](Engine::Node& n) {
            With<ContainerDummyView>(n, [&](ContainerDummyView& v) { v.Initialize(*dummy); });
        };
    } else if (const auto* random = dynamic_cast<const RandomContainer*>(element)) {
        layout = "RandomContainerView";
        initialize = [=, this](Engine::Node& n) {
            With<RandomContainerView>(n, [&](RandomContainerView& v) { v.Initialize(*random); });
        };
    } else if (const auto* randomDummy = dynamic_cast<const RandomContainerDummy*>(element)) {
        layout = "RandomContainerDummyView";
        initialize = [=, this](Engine::Node& n) {
            With<RandomContainerDummyView>(n, [&](RandomContainerDummyView& v) { v.Initialize(*randomDummy); });
        };
    } else if (const auto* block = dynamic_cast<const Block*>(element)) {
        layout = "BlockView";
        initialize = [=, this](Engine::Node& n) {
            With<BlockView>(n, [&](BlockView& v) { v.Initialize(*block, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* barrier = dynamic_cast<const BlockDummy*>(element)) {
        layout = "BlockDummyView";
        const int level = BarrierLevel(*slot, barrier->GetDirection());
        initialize = [=, this](Engine::Node& n) {
            With<BlockDummyView>(n, [&](BlockDummyView& v) { v.Initialize(*barrier, level == 1, level); });
        };
    } else if (const auto* chest = dynamic_cast<const Chest*>(element)) {
        layout = "ChestView";
        initialize = [=, this](Engine::Node& n) { With<ChestView>(n, [&](ChestView& v) { v.Initialize(*chest); }); };
    } else if (const auto* charge = dynamic_cast<const Charge*>(element)) {
        layout = "ChargeView";
        initialize = [=, this](Engine::Node& n) { With<ChargeView>(n, [&](ChargeView& v) { v.Initialize(*charge); }); };
    } else if (const auto* buoy = dynamic_cast<const Buoy*>(element)) {
        layout = "BuoyView";
        initialize = [=, this](Engine::Node& n) {
            With<BuoyView>(n, [&](BuoyView& v) { v.Initialize(*buoy, _hasIdles); });
        };
    } else if (const auto* shell = dynamic_cast<const Shell*>(element)) {
        layout = "ShellView";
        initialize = [=, this](Engine::Node& n) {
            With<ShellView>(n, [&](ShellView& v) { v.Initialize(*shell, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* plague = dynamic_cast<const Plague*>(element)) {
        layout = "PlagueView";
        initialize = [=, this](Engine::Node& n) {
            With<PlagueView>(n, [&](PlagueView& v) { v.Initialize(*plague, _hasIdles); });
        };
    } else if (const auto* satellite = dynamic_cast<const Satellite*>(element)) {
        layout = "SatelliteView";
        initialize = [=, this](Engine::Node& n) {
            With<SatelliteView>(n, [&](SatelliteView& v) { v.Initialize(*satellite); });
        };
    } else if (const auto* volcano = dynamic_cast<const Volcano*>(element)) {
        layout = "VolcanoView";
        initialize = [=, this](Engine::Node& n) {
            With<VolcanoView>(n, [&](VolcanoView& v) { v.Initialize(*volcano, _hasIdles); });
        };
    } else if (const auto* turtle = dynamic_cast<const Turtle*>(element)) {
        layout = "TurtleView";
        initialize = [=, this](Engine::Node& n) {
            With<TurtleView>(n, [&](TurtleView& v) { v.Initialize(*turtle, _hasIdles); });
        };
    } else if (const auto* iceberg = dynamic_cast<const Iceberg*>(element)) {
        layout = "IcebergView";
        initialize = [=, this](Engine::Node& n) {
            With<IcebergView>(n, [&](IcebergView& v) { v.Initialize(*iceberg); });
        };
    } else if (const auto* artifact = dynamic_cast<const Artifact*>(element)) {
        layout = "ArtifactView";
        initialize = [=, this](Engine::Node& n) {
            With<ArtifactView>(n, [&](ArtifactView& v) { v.Initialize(*artifact, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* artifactExit = dynamic_cast<const ArtifactExit*>(element)) {
        layout = "ArtifactExitView";
        initialize = [=, this](Engine::Node& n) {
            With<ArtifactExitView>(
                n, [&](ArtifactExitView& v) { v.Initialize(*artifactExit, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* escort = dynamic_cast<const Escort*>(element)) {
        layout = "EscortView";
        initialize = [=, this](Engine::Node& n) {
            With<EscortView>(n, [&](EscortView& v) { v.Initialize(*escort, _hasIdles); });
        };
    } else if (const auto* car = dynamic_cast<const EscortDummy*>(element)) {
        layout = "EscortDummyView";
        initialize = [=, this](Engine::Node& n) {
            With<EscortDummyView>(n, [&](EscortDummyView& v) { v.Initialize(*car, _hasIdles); });
        };
    } else if (const auto* destroyer = dynamic_cast<const Destroyer*>(element)) {
        layout = "DestroyerView";
        initialize = [=, this](Engine::Node& n) {
            With<DestroyerView>(n, [&](DestroyerView& v) { v.Initialize(*destroyer, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* barge = dynamic_cast<const Barge*>(element)) {
        layout = "BargeView";
        initialize = [=, this](Engine::Node& n) {
            With<BargeView>(n, [&](BargeView& v) { v.Initialize(*barge, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* rope = dynamic_cast<const RopeDecorator*>(element)) {
        layout = "RopeDecoratorView";
        // The wrapped piece's view goes in before the rope is set up.
        initialize = [=, this](Engine::Node& n) {
            BaseElementView* inner = MakePiece(slot, rope->GetElement().get());
            With<RopeDecoratorView>(n, [&](RopeDecoratorView& v) {
                if (inner != nullptr) v.SetElementView(inner);
                v.Initialize(*rope, _hasAnimations, _hasIdles);
            });
        };
    } else if (const auto* box = dynamic_cast<const BoxDecorator*>(element)) {
        layout = "BoxDecoratorView";
        initialize = [=, this](Engine::Node& n) {
            With<BoxDecoratorView>(n, [&](BoxDecoratorView& v) { v.Initialize(*box, _hasAnimations, _hasIdles); });
        };
    } else if (const auto* dirt = dynamic_cast<const DirtDecorator*>(element)) {
        layout = "DirtDecoratorView";
        initialize = [=, this](Engine::Node& n) {
            BaseElementView* inner = MakePiece(slot, dirt->GetElement().get());
            With<DirtDecoratorView>(n, [&](DirtDecoratorView& v) {
                if (inner != nullptr) v.SetElementView(inner);
                v.Initialize(*dirt, _hasIdles);
            });
        };
    } else {
        return nullptr;  // a kind with no view yet
    }
    UI::InstantiateOptions options;
    options.beforeActivate = [this](Engine::Node& root) {
        if (auto* view = root.GetComponent<BaseElementView>())
            view->SetDependencies(_settings, _audioPlayer, _resources);
    };
    const UI::LayoutResult made = _loader->Instantiate("Layouts/Board/" + layout, *_container, options);
    Engine::Node* root = made.Root();
    auto* view = root != nullptr ? root->GetComponent<BaseElementView>() : nullptr;
    if (view == nullptr) return nullptr;
    _views.emplace_back(root);
    initialize(*root);
    return view;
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
    const int width = size.x > 2 ? size.x - 2 : size.x, height = size.y > 2 ? size.y - 2 : size.y;
    scaler->FitField({static_cast<float>(width) + _margin.x, static_cast<float>(height) + _margin.y});
}

Render::Vector2 BoardPreview::GridToWorldPosition(Render::Vector2Int position) const {
    const Engine::Vector3 origin = _wrapper.Get() != nullptr ? _wrapper->WorldPosition() : GetNode().WorldPosition();
    const Render::Vector2 local = FieldViewUtils::ToWorldCoords(position);
    return {origin.x + local.x, origin.y + local.y};
}

Render::Vector2Int BoardPreview::WorldToGridPosition(Render::Vector2 position) const {
    const Engine::Vector3 origin = _wrapper.Get() != nullptr ? _wrapper->WorldPosition() : GetNode().WorldPosition();
    return FieldViewUtils::ToGridCoords({position.x - origin.x, position.y - origin.y});
}

}  // namespace Tidewell::Game
