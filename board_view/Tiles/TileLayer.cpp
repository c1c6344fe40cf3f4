/*
 * Turns tile artwork into textured quads on the node's mesh and classifies a grid vertex by the
 * four cells around it. Drawing leads through DrawTile into Prepare, which packs the sprites of
 * the derived class's lists into one atlas and points the lists at the packed sprites. Quads go to
 * the mesh graphics found in Awake; Flush then updates the mesh, and Clear resets it.
 */
#include "board_view/Tiles/TileLayer.h"

#include "board_view/Tiles/BoardTileArt.h"
#include "platform/render/Graphics.h"

#include <chrono>

namespace Tidewell::Game {

// Each cell is one bit: ul 8, ur 4, ll 2, lr 1. Sides and outer corners are named by where the
// vertex lies on the set area, inner corners by the one empty cell. With ul and ll set the mask is
// 8 + 2 = 10 (0b1010), so the vertex is on the right side. Only mask 0 reaches the default.
VertexTile ChooseVertexTile(bool ul, bool ur, bool ll, bool lr) {
    const int mask = (ul ? 8 : 0) | (ur ? 4 : 0) | (ll ? 2 : 0) | (lr ? 1 : 0);
    switch (mask) {
        case 0b1111:
            return VertexTile::Center;
        case 0b1001:
            return VertexTile::LeftConnection;
        case 0b0110:
            return VertexTile::RightConnection;
        case 0b1011:
            return VertexTile::TopRightInnerCorner;
        case 0b1110:
            return VertexTile::BottomRightInnerCorner;
        case 0b1101:
            return VertexTile::BottomLeftInnerCorner;
        case 0b0111:
            return VertexTile::TopLeftInnerCorner;
        case 0b0001:
            return VertexTile::TopLeftCorner;
        case 0b0010:
            return VertexTile::TopRightCorner;
        case 0b1000:
            return VertexTile::BottomRightCorner;
        case 0b0100:
            return VertexTile::BottomLeftCorner;
        case 0b0011:
            return VertexTile::TopSide;
        case 0b1010:
            return VertexTile::RightSide;
        case 0b1100:
            return VertexTile::BottomSide;
        case 0b0101:
            return VertexTile::LeftSide;
        default:
            return VertexTile::None;
    }
}

void TileLayer::Awake() {
    _meshGraphics = GetNode().GetComponent<MeshGraphics>();
    if (_meshGraphics == nullptr) _meshGraphics = &GetNode().AddComponent<MeshGraphics>();
    _random.SetSeed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

const Render::TextureAtlas& TileLayer::Atlas() {
    Prepare();
    return _atlas;
}

void TileLayer::Prepare() {
    if (_prepared) return;
    Render::Graphics* graphics = Render::Graphics::Current();
    if (graphics == nullptr) return;  // tried again once there are graphics
    // Packing happens once: tiles put into the lists after this point are not added to the atlas.
    _prepared = true;
    Render::SpriteLibrary& library = graphics->Sprites();
    std::vector<Render::SpritePtr> sprites;
    ForEachList([&](TileList& list) {
        for (const TileArt& tile : list) {
            if (tile.Sprite.Empty()) continue;
            BoardTileArt::Provide(library, tile.Sprite.Name());
            sprites.push_back(tile.Sprite.Get(&library));
        }
    });
    _atlas = Render::TextureAtlas::Pack(sprites);
    // A second pass, because the packed sprites exist only after Pack. A tile whose name the atlas
    // lacks keeps its own reference.
    ForEachList([&](TileList& list) {
        for (TileArt& tile : list) {
            if (Render::SpritePtr packed = _atlas.Find(tile.Sprite.Name())) tile.Sprite = UI::SpriteRef(packed);
        }
    });
}

void TileLayer::DrawTile(const TileArt& tile, Render::Vector2 position) {
    Prepare();
    if (_meshGraphics == nullptr || !_prepared) return;
    const Render::SpritePtr sprite = tile.Sprite.Get();
    if (!sprite) return;
    const Render::Vector2 size = sprite->PixelSize();
    // Half a tile is taken off to centre the quad: size 0.78 at x = 1.56 starts at 1.17.
    _meshGraphics->DrawSprite(*sprite,
                              {position.x - _tileSize.x / 2, position.y - _tileSize.y / 2, _tileSize.x, _tileSize.y},
                              {0, 0, size.x, size.y}, tile.FlipHorizontal, tile.FlipVertical, tile.Rotate);
}

void TileLayer::DrawRandomTile(const TileList& tiles, Render::Vector2 position) {
    if (tiles.empty()) return;
    DrawTile(tiles[static_cast<std::size_t>(_random.Index(static_cast<int>(tiles.size())))], position);
}

void TileLayer::Clear() {
    if (_meshGraphics != nullptr) _meshGraphics->Reset();
}

void TileLayer::Flush() {
    if (_meshGraphics != nullptr) _meshGraphics->UpdateMesh();
}

}  // namespace Tidewell::Game
