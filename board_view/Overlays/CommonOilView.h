#pragma once
// The outline of every cell that holds an oil floor view, through the TileMap on its node: rebuilt every frame
// from where the registered views stand relative to the overlay (which sits at the board's origin), so the
// shape follows the views as they come, move and go. When the last view leaves, the mesh is emptied once.
// Nothing is drawn before Initialize.
#include "board/Slot.h"
#include "board_view/Tiles/CellGrid.h"
#include "core/Views/View.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Render {
class MeshRenderer;
}

namespace Tidewell::Game {

class BaseFloorView;
class TileMap;

class CommonOilView : public View {
public:
    void Initialize(const SlotMatrix& field);
    void Register(BaseFloorView* elementView);
    // An absent view: nothing happens.
    void Unregister(BaseFloorView* elementView);

    std::size_t Count() const { return _elements.size(); }
    const CellGrid& Map() const { return _map; }
    bool Drawn() const { return _drawn; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Engine::Ref<BaseFloorView>> _elements;
    Render::MeshRenderer* _renderer = nullptr;
    TileMap* _tileMap = nullptr;
    CellGrid _map;
    bool _drawn = false;
    bool _initialized = false;
};

}  // namespace Tidewell::Game
