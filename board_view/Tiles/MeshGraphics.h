#pragma once
// Turns a list of sprite quads into one mesh, so that a whole tile layer of the board draws as one mesh with
// one texture instead of one renderer per tile. A drawing cycle is Reset, DrawSprite any number of times,
// UpdateMesh (and OverlayColors for a tinted layer); until UpdateMesh the mesh shows the previous cycle.
// The texture is taken from the first quad ever drawn and never changes, so every sprite drawn through one
// component must come from one texture (an atlas, Render::TextureAtlas); a sprite of another texture still
// reads that first one. The arrays only grow, by a quarter of their length (at least one quad), and keep
// their capacity across cycles, so a layer redrawn every frame with the same tiles does not reallocate them.
// Quad i owns vertices 4i..4i+3 (lower-left, lower-right, upper-left, upper-right) and indices 6i..6i+5.
// Needs a MeshRenderer on its node (added when there is none).
// Settings (layout data): _shader (the material's shader), _defaultMeshSize (initial capacity in vertices),
// _defaultAlpha (the material colour's alpha, 0.8).
#include "platform/engine/Component.h"
#include "platform/json/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {
class MeshRenderer;
}

namespace Tidewell::Game {

// A rectangle with y up: (x, y) is its lower-left corner (its minimum).
struct TileRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class MeshGraphics : public Engine::Component {
public:
    JSON_FIELDS(_shader, _defaultMeshSize, _defaultAlpha)

    // `screenRect` in the node's local units; `sourceRect` in pixels of the sprite's own rectangle, from its
    // lower-left corner. The flips, then the quarter turn clockwise, apply to the texture coordinates.
    void DrawSprite(const Render::Sprite& sprite, TileRect screenRect, TileRect sourceRect, bool flipHorizontal,
                    bool flipVertical, bool rotate);
    void Reset() { _offset = 0; }
    void UpdateMesh();
    // Every vertex of the mesh gets the overlay's colour at its place across the mesh's bounds (bilinear;
    // (0, 0) is the overlay's lower-left corner). A null overlay leaves the colours white.
    void OverlayColors(const Render::Texture* overlay);

    int Offset() const { return _offset; }
    const std::vector<Render::Vector2>& Vertices() const { return _vertices; }
    const std::vector<Render::Vector2>& Uvs() const { return _uv; }
    const std::vector<int>& Triangles() const { return _triangles; }
    bool MaterialInstalled() const { return _materialInstalled; }
    Render::MeshRenderer* Renderer() {
        EnsureRenderer();
        return _renderer;
    }
    void SetDefaultMeshSize(int size) { _defaultMeshSize = size; }

protected:
    void Awake() override;

private:
    void EnsureRenderer();

    std::string _shader = "Sprites/Default";
    int _defaultMeshSize = 0;
    float _defaultAlpha = 0.8f;
    bool _materialInstalled = false;
    Render::MeshRenderer* _renderer = nullptr;
    std::shared_ptr<Render::Material> _material;
    std::shared_ptr<Render::Texture> _texture;
    int _offset = 0;
    std::vector<Render::Vector2> _vertices;
    std::vector<Render::Vector2> _uv;
    std::vector<int> _triangles;
};

}  // namespace Tidewell::Game
