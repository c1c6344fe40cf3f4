#pragma once
// What the board's tile maps share: one tile per grid vertex (cell corner) chosen by which of its four cells
// are set, drawn through the MeshGraphics on the same node as quads of the tile size centred on the vertex.
// The grid is indexed [x, y] (x across, y up); vertex (x, y) is the lower-left corner of cell (x, y) and its
// cells are UL (x − 1, y), UR (x, y), LL (x − 1, y − 1), LR (x, y − 1); a cell outside the grid is not set.
// The pictures of a layer's tiles are packed into one atlas the first time it draws (every sprite of one mesh
// must come from one texture); without graphics nothing resolves and nothing is drawn.
#include "board_view/Tiles/MeshGraphics.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/json/Fields.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/Vector2.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/SpriteRef.h"

#include <functional>
#include <vector>

namespace Tidewell::Game {

// One tile artwork: a sprite of the layer's atlas, drawn turned a quarter turn clockwise and mirrored as asked.
struct TileArt {
    UI::SpriteRef Sprite;
    bool Rotate = false;
    bool FlipHorizontal = false;
    bool FlipVertical = false;

    JSON_FIELDS(Sprite, Rotate, FlipHorizontal, FlipVertical)
};

using TileList = std::vector<TileArt>;

// The list a vertex takes by which of its four cells are set; every combination is exactly one of these.
enum class VertexTile {
    None,
    Center,
    LeftConnection,
    RightConnection,
    TopRightInnerCorner,
    BottomRightInnerCorner,
    BottomLeftInnerCorner,
    TopLeftInnerCorner,
    TopLeftCorner,
    TopRightCorner,
    BottomRightCorner,
    BottomLeftCorner,
    TopSide,
    RightSide,
    BottomSide,
    LeftSide,
};

VertexTile ChooseVertexTile(bool ul, bool ur, bool ll, bool lr);

class TileLayer : public Engine::Component {
public:
    Render::Vector2 TileSize() const { return _tileSize; }
    void SetTileSize(Render::Vector2 size) { _tileSize = size; }

    // Centred on `position`, of the tile size, the whole sprite.
    void DrawTile(const TileArt& tile, Render::Vector2 position);
    void DrawRandomTile(const TileList& tiles, Render::Vector2 position);
    void Clear();
    virtual void Flush();

    MeshGraphics* Graphics() const { return _meshGraphics; }
    // The atlas the layer's tiles are drawn from (packed on the first draw).
    const Render::TextureAtlas& Atlas();

protected:
    void Awake() override;
    // Every tile list of the layer, for the atlas.
    virtual void ForEachList(const std::function<void(TileList&)>& visit) = 0;

    Render::Vector2 _tileSize{1, 1};
    MeshGraphics* _meshGraphics = nullptr;
    Engine::Random _random;

private:
    void Prepare();

    bool _prepared = false;
    Render::TextureAtlas _atlas;
};

}  // namespace Tidewell::Game
