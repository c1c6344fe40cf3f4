#pragma once
// What a frame is made of, in target pixels (x right, y down, (0, 0) the top-left corner). Angles are
// degrees clockwise on screen; pivots are fractions of the drawn size from its top-left corner.
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Texture.h"
#include "platform/render/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {

// Where a command sorts: by the layer's place in SortingLayers, then by order (lower first), then by
// submission (earlier first).
struct DrawOrder {
    int layer = SortingLayers::DefaultId;
    int order = 0;
};

// A textured (or, without a texture, solid) rectangle turned about its pivot.
struct QuadDraw {
    std::shared_ptr<Texture> texture;  // null: a solid rectangle of `color`
    PixelRect source;                  // texels; empty means the whole texture
    Vector2 position;                  // where the pivot lands
    Vector2 size;                      // drawn size
    Vector2 pivot{0.5f, 0.5f};
    float angle = 0;
    bool flipX = false;  // mirrored about the pivot
    bool flipY = false;
    Color color = Color::White();  // multiplies the texels
    friend bool operator==(const QuadDraw&, const QuadDraw&) = default;
};

struct Vertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;  // 0..1 across the texture
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

// Triangles: three indices each into `vertices` (a list that is not is logged and dropped).
struct MeshDraw {
    std::shared_ptr<Texture> texture;  // null: vertex colours only
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    friend bool operator==(const MeshDraw&, const MeshDraw&) = default;
};

// Triangles that redraw the picture already drawn under them, moved by a normal map: the shader
// "Effects/DistortNormal" (DistortNormal.h tells what each value does). Vertex colours are not used.
struct DistortDraw {
    std::shared_ptr<Texture> normalMap;  // null: nothing is drawn
    std::vector<Vertex> vertices;        // uv across the normal map
    std::vector<int> indices;
    float intensity = 0;  // hundredths of the drawn size
    Color color = Color::White();
    float threshold = 0;
    friend bool operator==(const DistortDraw&, const DistortDraw&) = default;
};

enum class TextAlign { Left, Center, Right };

// Plain text in the label font; "\n" starts a new line.
struct TextDraw {
    std::string text;
    float pixelSize = 16;  // em size
    Color color = Color::White();
    Vector2 position;     // where the pivot lands
    Vector2 pivot{0, 0};  // fraction of the text block (all its lines)
    float angle = 0;
    TextAlign align = TextAlign::Left;  // of the lines inside the block
    friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

// A polyline; widths and colours run from the first point to the last along its length.
struct LineStyle {
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;  // joins the last point to the first
    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

}  // namespace Render
