#pragma once
// A small world for the board's views: the interface harness (virtual time, off-screen graphics, the layout
// loader over config/) and helpers that read back which tile each quad of a tile layer drew, and where.
#include "board_view/Tiles/MeshGraphics.h"
#include "board_view/Tiles/TileLayer.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "tests/support/UiHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tidewell::Game::Testing {

struct DrawnTile {
    std::string sprite;
    float x = 0;  // the quad's centre, local units
    float y = 0;
    friend bool operator==(const DrawnTile&, const DrawnTile&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const DrawnTile& tile) {
    return out << tile.sprite << " at (" << tile.x << ", " << tile.y << ")";
}

// The quads of the layer's mesh builder since its last reset, by the atlas picture their texture coordinates
// fall in.
inline std::vector<DrawnTile> Drawn(TileLayer& layer) {
    std::vector<DrawnTile> drawn;
    MeshGraphics& mesh = *layer.Graphics();
    const Render::TextureAtlas& atlas = layer.Atlas();
    for (int i = 0; i < mesh.Offset(); ++i) {
        const auto q = static_cast<std::size_t>(4 * i);
        const Render::Vector2 uv{(mesh.Uvs()[q].x + mesh.Uvs()[q + 3].x) / 2,
                                 (mesh.Uvs()[q].y + mesh.Uvs()[q + 3].y) / 2};
        std::string name = "?";
        for (const Render::SpritePtr& sprite : atlas.Sprites()) {
            const Render::PixelRect r = sprite->TextureRect();
            const float px = uv.x * static_cast<float>(atlas.GetTexture()->Width());
            const float py = uv.y * static_cast<float>(atlas.GetTexture()->Height());
            if (px >= static_cast<float>(r.x) && px < static_cast<float>(r.x + r.width) &&
                py >= static_cast<float>(r.y) && py < static_cast<float>(r.y + r.height)) {
                name = sprite->Name();
            }
        }
        drawn.push_back({name, (mesh.Vertices()[q].x + mesh.Vertices()[q + 3].x) / 2,
                         (mesh.Vertices()[q].y + mesh.Vertices()[q + 3].y) / 2});
    }
    return drawn;
}

// The tile drawn at a point, "" for none (the first one there).
inline std::string TileAt(const std::vector<DrawnTile>& drawn, float x, float y) {
    for (const DrawnTile& tile : drawn) {
        if (std::abs(tile.x - x) < 1e-4f && std::abs(tile.y - y) < 1e-4f) return tile.sprite;
    }
    return "";
}

class BoardViewTest : public ::testing::Test {
protected:
    explicit BoardViewTest(int width = 720, int height = 1280) : _ui(TIDEWELL_CONFIG_DIR, width, height) {}

    Engine::Node& NewNode(const std::string& name) { return _ui.Root().GetScene().CreateNode(name); }

    UI::UiHarness _ui;
};

}  // namespace Tidewell::Game::Testing
