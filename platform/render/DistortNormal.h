#pragma once
// The shader "Effects/DistortNormal": triangles that redraw the picture already drawn under them, each pixel
// taken from a point moved by the normal map "_MainTex".
// - The move: red and green of the texel under the pixel, read as -1..1 (128 is 0, 255 is 1, 0 and 1 are -1),
//   go along the texture's x and up its y (green up, as normal maps are drawn), "_Intensity" hundredths of
//   the triangles' drawn size each: the move turns, mirrors and grows with the mesh.
// - "_Threshold": where the move is no longer than it (a flat texel, the faint rim of a bump) or the texel is
//   transparent, the pixel stays as it was. A negative threshold lets even flat texels through.
// - "_Color": elsewhere the moved picture is multiplied by it and laid over the pixel by its alpha times the
//   texel's alpha.
// The normal map is read as its filter says (linear: bilinear, point: nearest), once for each square of 2×2
// pixels; the moved picture to the nearest pixel, clamped to the target. What lies under the triangles is
// read back from the target, so it is what the frame drew before them: sort them above what they distort.
// The work is done on the CPU for the pixels the triangles cover; the rest of the target is not touched.
#include "platform/render/Color.h"
#include "platform/render/DrawCommands.h"
#include "platform/render/Material.h"
#include "platform/render/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Render {

class DistortNormal {
public:
    static constexpr std::string_view ShaderName = "Effects/DistortNormal";
    static constexpr std::string_view MainTexProperty = "_MainTex";
    static constexpr std::string_view IntensityProperty = "_Intensity";
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view ThresholdProperty = "_Threshold";

    static bool Uses(const Material& material) { return material.ShaderName() == ShaderName; }
    // The draw of triangles (target pixels, uv across the normal map) with the material's values, its colour
    // multiplied by `tint`.
    static DistortDraw MakeDraw(const Material& material, std::vector<Vertex> vertices, std::vector<int> indices,
                                Color tint = Color::White());

    DistortNormal();
    ~DistortNormal();
    DistortNormal(const DistortNormal&) = delete;
    DistortNormal& operator=(const DistortNormal&) = delete;

    // Draws onto the device's target inside `clip` (all of it without one); `deviceLife` ends with the device.
    void Draw(SDL_Renderer* device, const std::shared_ptr<void>& deviceLife, const DistortDraw& draw,
              const std::optional<PixelRect>& clip);

    // How one triangle is filled (DistortNormal.cpp).
    struct Triangle;

private:
    // The draw's pixels, from `_under` (the pixels of `read`) into `_picture` (those of `picture`).
    void Fill(const DistortDraw& draw, std::span<const Triangle> triangles, const PixelRect& written,
              const PixelRect& read, const PixelRect& picture);
    // The streaming texture the result goes up in, at least that size, on that device.
    SDL_Texture* Scratch(SDL_Renderer* device, const std::shared_ptr<void>& deviceLife, int width, int height);

    std::vector<std::uint32_t> _under;    // the target's pixels around the triangles, as read back
    std::vector<std::uint32_t> _picture;  // what goes back where the triangles are
    struct Block {
        int row = -1;    // of blocks; another row's block is read afresh
        int weight = 0;  // 256ths; 0: leaves its pixels as they are
        int moveX = 0;   // whole pixels to the one each pixel is taken from
        int moveY = 0;
    };
    std::vector<Block> _blocks;  // a row of 2×2-pixel squares, each read once from the normal map
    SDL_Texture* _scratch = nullptr;
    SDL_Renderer* _scratchDevice = nullptr;
    std::weak_ptr<void> _scratchLife;
    int _scratchWidth = 0;
    int _scratchHeight = 0;
    bool _failed = false;  // logged once
};

}  // namespace Render
