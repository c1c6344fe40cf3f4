#pragma once
// Shows a board as a level file gives it, without the field view's input or its show sequence, so a level's
// board can be looked at and pictures made of it: the glow and background outlines, the oil and route overlays,
// the floors, the cells' features (emitters, exits, turns, traps, routes) and the pieces, each view made from
// its template and placed on its cell as the field view places it. The board's centre is the preview's
// origin, and the main camera's GameCameraScaler, when there is one, is aimed at the board's cells.
// A board of no cells shows nothing and is logged once (again after a board has been shown); a text that does
// not read is logged and shows nothing.
// Settings (layout data): _wrapper (the board's origin, its lower-left corner), _container (the views' parent,
// at the wrapper's origin), _fieldBackgroundView, _fieldGlowView, _commonOilView, _commonRouteView; the view
// templates (_oilView, _padView, _spreadView, _stripView, _emitterView, _exitView, _turnView, _trapView,
// _routeView: layout names; the piece views' are config/Layouts/Board/<Kind>View); _margin (cells around the
// board the camera keeps in view); _hasIdles, _hasAnimations (the level's idles and water waves).
#include "board/Slot.h"
#include "board_view/Floors/BaseFloorView.h"
#include "board_view/Overlays/CommonOilView.h"
#include "board_view/Overlays/CommonRouteView.h"
#include "board_view/Tiles/FieldOutlineViews.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Settings/GameSettings.h"
#include "core/Views/View.h"
#include "platform/engine/Resources.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/JsonCodecs.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

class IElement;
class Game;
class ElementViewFactory;
class FloorViewFactory;

class BoardPreview : public View {
public:
    JSON_FIELDS(_wrapper, _container, _fieldBackgroundView, _fieldGlowView, _commonOilView, _commonRouteView, _oilView,
                _padView, _spreadView, _stripView, _emitterView, _exitView, _turnView, _trapView, _routeView, _margin,
                _hasIdles, _hasAnimations)

    // The loader the view templates come from; resources for skeletons and an audio player are optional.
    void Construct(UI::LayoutLoader& loader, std::shared_ptr<Engine::Resources> resources,
                   std::shared_ptr<Audio::IAudioPlayer> audioPlayer = nullptr);

    // A level text's pattern; false when it does not read, has no such pattern or has no cells.
    bool ShowLevelText(std::string_view text, int pattern = 0);
    // False (logged once) for a board with no cells: nothing is shown then.
    bool Show(std::shared_ptr<SlotMatrix> field);
    void Clear();

    // The world position of a cell's centre, and the cell under a world position.
    Render::Vector2 GridToWorldPosition(Render::Vector2Int position) const;
    Render::Vector2Int WorldToGridPosition(Render::Vector2 position) const;

    const std::shared_ptr<SlotMatrix>& Field() const { return _field; }
    std::size_t ViewCount() const { return _views.size(); }
    UI::LayoutLoader* Loader() const { return _loader; }
    const std::shared_ptr<Engine::Resources>& Resources() const { return _resources; }
    const std::shared_ptr<Audio::IAudioPlayer>& AudioPlayer() const { return _audioPlayer; }
    bool HasIdles() const { return _hasIdles; }
    bool HasAnimations() const { return _hasAnimations; }
    Engine::Node* Container() const { return _container.Get(); }

private:
    Engine::Node* Make(const std::string& layout, Render::Vector2 localPosition);
    void ShowSlot(const std::shared_ptr<Slot>& slot);
    void ShowFloor(const std::shared_ptr<Slot>& slot);
    void ShowPiece(const std::shared_ptr<Slot>& slot);
    void FitCamera();
    void MakeFactories();
    template <class TView>
    std::function<TView&()> Maker(const std::string& layout);

    UI::ComponentRef<Engine::Node> _wrapper;
    UI::ComponentRef<Engine::Node> _container;
    UI::ComponentRef<FieldBackgroundView> _fieldBackgroundView;
    UI::ComponentRef<FieldGlowView> _fieldGlowView;
    UI::ComponentRef<CommonOilView> _commonOilView;
    UI::ComponentRef<CommonRouteView> _commonRouteView;
    std::string _oilView = "Layouts/Board/OilView";
    std::string _padView = "Layouts/Board/PadView";
    std::string _spreadView = "Layouts/Board/SpreadView";
    std::string _stripView = "Layouts/Board/StripView";
    std::string _emitterView = "Layouts/Board/EmitterView";
    std::string _exitView = "Layouts/Board/ExitView";
    std::string _turnView = "Layouts/Board/TurnView";
    std::string _trapView = "Layouts/Board/TrapView";
    std::string _routeView = "Layouts/Board/RouteView";
    Render::Vector2 _margin{1, 1};
    bool _hasIdles = false;
    bool _hasAnimations = false;

    UI::LayoutLoader* _loader = nullptr;
    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<GameSettings> _settings = std::make_shared<GameSettings>();
    std::shared_ptr<SlotMatrix> _field;
    // The flags the factories hand the views.
    std::shared_ptr<Game> _game;
    std::shared_ptr<ElementViewFactory> _elementViews;
    std::shared_ptr<FloorViewFactory> _floorViews;
    std::vector<Engine::Ref<Engine::Node>> _views;
    bool _reportedEmpty = false;
};

}  // namespace Tidewell::Game
