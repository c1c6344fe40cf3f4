#include "board_view/Preview/BoardPreview.h"

#include "board/Elements/Dummies/StripDummy.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Format/LevelBoardReader.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Features/EmitterView.h"
#include "board_view/Features/SlotFeatureViews.h"
#include "board_view/Floors/OilView.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Floors/SpreadView.h"
#include "board_view/Floors/StripView.h"
#include "board_view/Layout/GameCameraScaler.h"
#include "board_view/Overlays/RouteView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BoardPreview> registration;

BoardPreview::PieceViewMaker& PieceMaker() {
    static BoardPreview::PieceViewMaker maker;
    return maker;
}

// A piece or floor over 2 × 2 cells sits at the corner its cell shares with the right, lower and lower-right
// cells.
Render::Vector2 SharedCorner(Render::Vector2Int cell) {
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(cell);
    return {centre.x + FieldViewUtils::TileSize.x * 0.5f, centre.y - FieldViewUtils::TileSize.y * 0.5f};
}

}  // namespace

void BoardPreview::SetPieceViewMaker(PieceViewMaker maker) { PieceMaker() = std::move(maker); }

void BoardPreview::Construct(UI::LayoutLoader& loader, std::shared_ptr<const Engine::Resources> resources,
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
        if (slot->Element && PieceMaker() && _container.Get() != nullptr) PieceMaker()(*this, slot->Element, *_container);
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
