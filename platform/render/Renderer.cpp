/*
 * Draws a sorted list with SDL on a window, on a memory surface, or nowhere when neither can be
 * made. The constructor settles which, and the null target is simply a renderer with no _device,
 * which the drawing methods test first. Draw sends each command to the method for its kind; quads
 * and lines of text meet in DrawTexture, while meshes go to SDL as geometry. The methods share the
 * device's state: _clip mirrors the clip set on it, and the blend mode is left at BLEND between
 * calls. Present closes a frame, and ReadPixels must come before it.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace Render {

namespace {

SDL_Color ToSdl(Color color) {
    const Color32 bytes = color.ToBytes();
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Gives at least one line, and keeps empty ones so they take up height: "a\n\nb" gives "a", "" and
// "b", and a trailing newline adds an empty last line. The views point into the given text, which
// must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

const char* ToString(RenderTarget target) {
    switch (target) {
        case RenderTarget::Window:
            return "window";
        case RenderTarget::Offscreen:
            return "offscreen";
        case RenderTarget::Null:
            return "null";
    }
    return "?";
}

// Falls back step by step, window to off-screen to null, and _target ends as what was really made.
// Callers should therefore ask the renderer for its target and not rely on the settings.
Renderer::Renderer(const RendererSettings& settings, FontLibrary& fonts)
    : _fonts(fonts), _texts(fonts), _target(settings.target) {
    const int width = std::max(1, settings.width);
    const int height = std::max(1, settings.height);
    // Kept for every kind of target, so that Width and Height still answer if the device is
    // missing or lost in a later Resize.
    _nullWidth = width;
    _nullHeight = height;
    if (_target == RenderTarget::Window && !MakeWindow(settings)) {
        Engine::Log::Error("No window could be made ({0}); drawing off-screen instead", SDL_GetError());
        _target = RenderTarget::Offscreen;
    }
    if (_target == RenderTarget::Offscreen && !MakeOffscreen(width, height)) {
        Engine::Log::Error("No off-screen target could be made ({0}); drawing nothing", SDL_GetError());
        _target = RenderTarget::Null;
    }
}

Renderer::~Renderer() { DestroyDevice(); }

bool Renderer::MakeWindow(const RendererSettings& settings) {
    if (!SdlContext::VideoAvailable()) return false;
    int width = std::max(1, settings.width);
    int height = std::max(1, settings.height);
    SDL_Rect usable;
    // One scale for both axes keeps the shape, and the 1.0 stops a small window from growing.
    // Asking 1920x1080 on a usable area of 1366x728 gives min(1, 0.654, 0.620), so the window is
    // 1190x669.
    if (settings.fitToScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leave room for the title bar and panels.
        const double scale = std::min({1.0, 0.92 * usable.w / width, 0.92 * usable.h / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (_window == nullptr) return false;
    _device = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    // A machine without an accelerated driver still gets a window, drawn by SDL's software
    // renderer.
    if (_device == nullptr) _device = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_device == nullptr) {
        // Nothing half made may stay behind: the constructor goes on to MakeOffscreen, and the
        // other methods take a non-null _window to mean a working window.
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(_device, SDL_BLENDMODE_BLEND);
    // A fresh token for each device, passed along with it to the textures and the distortion. A
    // new device can get the address of an old one, so the pointer alone would not tell them
    // apart.
    _deviceLife = std::make_shared<int>(0);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_device, &info) == 0)
        Engine::Log::Info("Window {0}x{1}, drawn by SDL's {2} renderer", width, height, info.name);
    return true;
}

bool Renderer::MakeOffscreen(int width, int height) {
    // XRGB: blended pixels on an ARGB target can keep alpha 254; screenshots must be opaque.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (_surface == nullptr) return false;
    _device = SDL_CreateSoftwareRenderer(_surface);
    if (_device == nullptr) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(_device, SDL_BLENDMODE_BLEND);
    _deviceLife = std::make_shared<int>(0);
    return true;
}

// The order matters: the token and the cached text textures go while the device still exists, then
// the device, then the surface or window it draws on. Every pointer is nulled, so a second call
// does nothing.
void Renderer::DestroyDevice() {
    _deviceLife.reset();
    _texts.Clear();
    if (_device != nullptr) SDL_DestroyRenderer(_device);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    _device = nullptr;
    _surface = nullptr;
    _window = nullptr;
    // A new device starts without a clip. With the old value left here, ApplyClip could take that
    // clip as already set and skip it.
    _clip.reset();
}

// Asks the device each time, so a window resized by the user is noticed without an event; the
// stored size serves the null target.
int Renderer::Width() const {
    if (_device == nullptr) return _nullWidth;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_device, &width, &height);
    return width;
}

int Renderer::Height() const {
    if (_device == nullptr) return _nullHeight;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_device, &width, &height);
    return height;
}

// An off-screen target is made anew, so its pixels and the cached text textures are lost. If that
// fails the renderer becomes a null one of the size asked for. A window is just asked to change,
// and Width reports what it really got.
void Renderer::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    _nullWidth = width;
    _nullHeight = height;
    if (_target == RenderTarget::Offscreen) {
        DestroyDevice();
        if (!MakeOffscreen(width, height)) {
            Engine::Log::Error("No off-screen target of {0}x{1} could be made ({2}); drawing nothing", width, height,
                               SDL_GetError());
            _target = RenderTarget::Null;
        }
    } else if (_target == RenderTarget::Window) {
        SDL_SetWindowSize(_window, width, height);
    }
}

// When SDL refuses, _fullscreen keeps its old value. Without a window there is nothing to switch
// and the wish is simply recorded. The desktop kind of full screen keeps the display's resolution.
void Renderer::SetFullscreen(bool fullscreen) {
    if (_window != nullptr && SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Engine::Log::Warning("The window cannot change to {0}: {1}", fullscreen ? "full screen" : "windowed",
                             SDL_GetError());
        return;
    }
    _fullscreen = fullscreen;
}

// SDL gives no window the id 0, so 0 can stand for "no window".
std::uint32_t Renderer::WindowId() const { return _window != nullptr ? SDL_GetWindowID(_window) : 0; }

void Renderer::Clear(Color color, std::optional<PixelRect> area) {
    if (_device == nullptr) return;
    // A filled rectangle obeys the device's clip, so one left over from earlier drawing would cut
    // the area short.
    ApplyClip(std::nullopt);
    const Color32 bytes = color.ToBytes();
    // The colour replaces what is there instead of blending with it, and its alpha is ignored: a
    // half transparent background still clears to a solid colour. Blending must be back on at the
    // end, because plain quads rely on it.
    SDL_SetRenderDrawBlendMode(_device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_device, bytes.r, bytes.g, bytes.b, 255);
    if (area) {
        const SDL_Rect rect = ToSdl(*area);
        SDL_RenderFillRect(_device, &rect);
    } else {
        SDL_RenderClear(_device);
    }
    SDL_SetRenderDrawBlendMode(_device, SDL_BLENDMODE_BLEND);
}

// Neighbouring commands often share a clip, so the device is told just about changes. This works
// as long as every clip change goes through here or is mirrored in _clip.
void Renderer::ApplyClip(const std::optional<PixelRect>& clip) {
    if (clip == _clip) return;
    _clip = clip;
    if (clip) {
        const SDL_Rect rect = ToSdl(*clip);
        SDL_RenderSetClipRect(_device, &rect);
    } else {
        SDL_RenderSetClipRect(_device, nullptr);
    }
}

void Renderer::Draw(const DrawList& list) {
    if (_device == nullptr) return;
    for (const DrawCommand& command : list.Commands()) {
        // An empty clip shows nothing; SDL would read an empty rectangle as no clip at all.
        if (command.clip && command.clip->Empty()) continue;
        ApplyClip(command.clip);
        if (const auto* quad = std::get_if<QuadDraw>(&command.item)) DrawQuad(*quad);
        else if (const MeshDraw* mesh = command.Mesh()) DrawMesh(*mesh);
        else if (const auto* text = std::get_if<TextDraw>(&command.item)) DrawText(*text);
        else if (const auto* distort = std::get_if<DistortDraw>(&command.item))
            _distort.Draw(_device, _deviceLife, *distort, _clip);
        ++_drawn;
    }
    // Leaves no clip behind for what paints next, such as the overlays, which may use SDL
    // directly.
    ApplyClip(std::nullopt);
}

void Renderer::DrawTexture(const std::shared_ptr<Texture>& texture, const PixelRect& source, Vector2 topLeft,
                           Vector2 size, Vector2 center, float angle, bool flipX, bool flipY, Color color) {
    // The texture hands out its copy for this device; null means there is nothing to draw with,
    // and the picture is left out.
    SDL_Texture* device = texture->DeviceTexture(_device, _deviceLife);
    if (device == nullptr) return;
    const SDL_Color tint = ToSdl(color);
    if (tint.a == 0) return;
    // The tint is stored in the SDL texture and stays there, so it is set before every copy, white
    // included.
    SDL_SetTextureColorMod(device, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(device, tint.a);
    const PixelRect whole{0, 0, texture->Width(), texture->Height()};
    // An empty source means the whole texture, which is how DrawText asks for a full line. Other
    // sources are cut to the texture, while the destination keeps its size, so what remains is
    // stretched over it.
    const SDL_Rect from = ToSdl(source.Empty() ? whole : source.Intersect(whole));
    const SDL_FRect to{topLeft.x, topLeft.y, size.x, size.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && flip == 0) {
        SDL_RenderCopyF(_device, device, &from, &to);
    } else {
        // SDL takes the pivot relative to the destination's top-left corner, and turns clockwise
        // in degrees.
        const SDL_FPoint pivot{center.x, center.y};
        SDL_RenderCopyExF(_device, device, &from, &to, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
    }
}

void Renderer::DrawQuad(const QuadDraw& quad) {
    Vector2 size = quad.size;
    bool flipX = quad.flipX, flipY = quad.flipY;
    // A negative size mirrors the picture, and together with the flip flag on the same axis the
    // two cancel out. SDL is then given positive sizes.
    if (size.x < 0) {
        size.x = -size.x;
        flipX = !flipX;
    }
    if (size.y < 0) {
        size.y = -size.y;
        flipY = !flipY;
    }
    if (size.x <= 0 || size.y <= 0) return;
    // A mirrored picture turns about the mirrored pivot, so the pivot stays where it was asked.
    const Vector2 pivot{flipX ? 1 - quad.pivot.x : quad.pivot.x, flipY ? 1 - quad.pivot.y : quad.pivot.y};
    // Width -40 with pivot 0.25 at x 100 becomes width 40, flipped, with pivot 0.75. The centre is
    // 30 and the left edge 70, so the quad covers 70 to 110, the mirror image of the unflipped 90
    // to 130.
    const Vector2 center{pivot.x * size.x, pivot.y * size.y};
    const Vector2 topLeft = quad.position - center;
    if (quad.texture) {
        DrawTexture(quad.texture, quad.source, topLeft, size, center, quad.angle, flipX, flipY, quad.color);
        return;
    }
    const SDL_Color color = ToSdl(quad.color);
    if (color.a == 0) return;
    if (quad.angle == 0) {
        SDL_SetRenderDrawColor(_device, color.r, color.g, color.b, color.a);
        const SDL_FRect rect{topLeft.x, topLeft.y, size.x, size.y};
        SDL_RenderFillRectF(_device, &rect);
        return;
    }
    // SDL's rectangle fill cannot turn, so a turned plain quad is sent as two triangles. With y
    // pointing down this rotation is clockwise, like the one for textured quads: at 90 degrees an
    // offset of (1, 0) becomes (0, 1).
    const float radians = quad.angle * 3.14159265358979f / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    SDL_Vertex corners[4];
    const Vector2 offsets[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 local = offsets[i] - center;
        corners[i].position = {quad.position.x + local.x * cosine - local.y * sine,
                               quad.position.y + local.x * sine + local.y * cosine};
        corners[i].color = color;
        corners[i].tex_coord = {0, 0};
    }
    // The corners run round the rectangle from the top left, and both triangles share the diagonal
    // from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(_device, nullptr, corners, 4, indices, 6);
}

// Asks the device and not _target, since a window may also have ended up with the software
// renderer.
bool Renderer::Software() const {
    SDL_RendererInfo info{};
    return _device != nullptr && SDL_GetRendererInfo(_device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::DrawMesh(const MeshDraw& mesh) {
    SDL_Texture* device = nullptr;
    if (mesh.texture) {
        device = mesh.texture->DeviceTexture(_device, _deviceLife);
        if (device == nullptr) return;
        SDL_SetTextureColorMod(device, 255, 255, 255);
        SDL_SetTextureAlphaMod(device, 255);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    // SDL's software device draws a pair of triangles that make an upright rectangle as a copy to whole
    // pixels, rounding each rectangle on its own: quads that share an edge at a fraction of a pixel would
    // leave a pixel between them. On that device the corners go to whole pixels first, so a shared edge stays
    // shared.
    const bool snap = Software();
    for (const Vertex& vertex : mesh.vertices) {
        // Two quads that meet at x 10.5 both get 11, so no gap opens between them. Accelerated
        // devices keep the fractions, and with them smooth movement.
        const SDL_FPoint at = snap ? SDL_FPoint{std::round(vertex.position.x), std::round(vertex.position.y)}
                                   : SDL_FPoint{vertex.position.x, vertex.position.y};
        vertices.push_back({at, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
    }
    SDL_RenderGeometry(_device, device, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

// Works in two passes: the first gets each line's texture and the widest width, the second places
// the lines, because alignment needs the width of the whole block. Turning every line about the
// text's position keeps the block rigid.
void Renderer::DrawText(const TextDraw& text) {
    const int pixelSize = FontLibrary::ClampSize(text.pixelSize);
    // Letters are made at the clamped size and stretched to the size asked for: if 30 is asked and
    // the clamp gives 20, the scale is 1.5 for widths, heights and line spacing alike. A size of
    // zero or less draws at the clamped size unscaled.
    const float scale = text.pixelSize > 0 ? text.pixelSize / static_cast<float>(pixelSize) : 1.0f;
    const float lineHeight = _fonts.GetMetrics(pixelSize).lineHeight * scale;
    struct Line {
        std::shared_ptr<Texture> texture;
        float width;
    };
    std::vector<Line> lines;
    float blockWidth = 0;
    for (std::string_view line : SplitLines(text.text)) {
        auto texture = _texts.Get(line, pixelSize);
        // A line without a texture, such as an empty one may be, has no width but still counts in
        // the block's height.
        const float width = texture ? static_cast<float>(texture->Width()) * scale : 0.0f;
        blockWidth = std::max(blockWidth, width);
        lines.push_back({std::move(texture), width});
    }
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const Vector2 blockTopLeft{-text.pivot.x * blockWidth, -text.pivot.y * blockHeight};
    const float alignment = text.align == TextAlign::Left ? 0.0f : text.align == TextAlign::Center ? 0.5f : 1.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].texture) continue;
        // Offsets from the pivot, which every line turns about.
        const Vector2 offset{blockTopLeft.x + (blockWidth - lines[i].width) * alignment,
                             blockTopLeft.y + lineHeight * static_cast<float>(i)};
        const Vector2 size{lines[i].width, static_cast<float>(lines[i].texture->Height()) * scale};
        // The pivot is the negated offset: seen from the line's own corner, that is where the
        // text's position lies.
        DrawTexture(lines[i].texture, {}, text.position + offset, size, {-offset.x, -offset.y}, text.angle, false,
                    false, text.color);
    }
}

void Renderer::Present() {
    if (_device != nullptr) SDL_RenderPresent(_device);
    // Runs for a null target too, so the text cache has its end of frame whatever the target;
    // _drawn therefore counts commands since the last Present.
    _texts.EndFrame();
    _drawn = 0;
}

Image Renderer::ReadPixels() {
    if (_device == nullptr) return {};
    const int width = Width(), height = Height();
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The rows are packed without padding, so the pitch is four bytes a pixel. RGBA32 names the
    // byte order in memory, which fits Color32 on machines of either endianness.
    if (SDL_RenderReadPixels(_device, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Engine::Log::Error("The frame cannot be read back: {0}", SDL_GetError());
        return {};
    }
    // What a device leaves in the alpha channel means nothing for a finished frame, and an image
    // saved with it could come out partly transparent.
    for (auto& pixel : pixels) pixel.a = 255;
    return Image(width, height, std::move(pixels));
}

}  // namespace Render
