#pragma once
// The drawing device, chosen at start:
// - Window: an SDL window, portrait 720×1280 by default, scaled down (aspect kept) to fit the display
//   and resizable; the target follows the window's size.
// - Offscreen: SDL's software renderer on an opaque (XRGB) surface, for headless runs and screenshots.
// - Null: draws nothing and reads back nothing, for runs and tests that do not look.
// A window that cannot be made falls back to Offscreen (logged); Target() tells what was made.
// A frame: Clear, Draw (a sorted DrawList), Present. ReadPixels reads what was drawn, before Present.
#include "platform/render/Color.h"
#include "platform/render/DistortNormal.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "platform/render/Rect.h"
#include "platform/render/SdlContext.h"
#include "platform/render/TextCache.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Render {

enum class RenderTarget { Window, Offscreen, Null };

const char* ToString(RenderTarget target);

struct RendererSettings {
    RenderTarget target = RenderTarget::Offscreen;
    int width = 720;
    int height = 1280;
    std::string title = "Tidewell";
    // Window only: scale down to fit the display's usable area.
    bool fitToScreen = true;
};

class Renderer {
public:
    Renderer(const RendererSettings& settings, FontLibrary& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderTarget Target() const { return _target; }
    // The target's size in pixels now.
    int Width() const;
    int Height() const;

    // Fills the area (all of the target without one), ignoring clips, replacing what is there.
    void Clear(Color color, std::optional<PixelRect> area = std::nullopt);
    // In the list's order: sort it first.
    void Draw(const DrawList& list);
    // Shows the frame (window) or finishes it (off-screen); ages the text cache.
    void Present();
    // The window's content was lost or must change whatever the next frame holds (exposed, resized): the
    // render system then draws the next frame even when it is the same as the one on show.
    void RequestRedraw() { _redrawRequested = true; }
    // Whether a redraw was asked since the last call.
    bool TakeRedrawRequest() { return std::exchange(_redrawRequested, false); }
    // The target's pixels as drawn so far this frame, opaque; empty for the null renderer.
    Image ReadPixels();

    // Off-screen: a new surface of that size (its content is lost); window: asks for that size.
    void Resize(int width, int height);
    bool IsFullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);
    // 0 without a window; SDL's window events carry it.
    std::uint32_t WindowId() const;

    FontLibrary& Fonts() { return _fonts; }
    TextCache& Texts() { return _texts; }
    // Commands drawn by the last Draw calls since the last Present.
    std::size_t DrawnCount() const { return _drawn; }

    // For other layers that draw with SDL directly (an immediate-mode GUI); null for the null renderer.
    SDL_Renderer* NativeRenderer() const { return _device; }
    SDL_Window* NativeWindow() const { return _window; }

private:
    bool MakeWindow(const RendererSettings& settings);
    bool MakeOffscreen(int width, int height);
    void DestroyDevice();
    void ApplyClip(const std::optional<PixelRect>& clip);
    void DrawQuad(const QuadDraw& quad);
    void DrawMesh(const MeshDraw& mesh);
    bool Software() const;
    void DrawText(const TextDraw& text);
    void DrawTexture(const std::shared_ptr<Texture>& texture, const PixelRect& source, Vector2 topLeft, Vector2 size,
                     Vector2 center, float angle, bool flipX, bool flipY, Color color);

    SdlContext _sdl;
    FontLibrary& _fonts;
    TextCache _texts;
    RenderTarget _target;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _device = nullptr;
    std::shared_ptr<void> _deviceLife;
    int _nullWidth = 0;
    int _nullHeight = 0;
    bool _fullscreen = false;
    bool _redrawRequested = false;
    std::optional<PixelRect> _clip;
    std::size_t _drawn = 0;
    DistortNormal _distort;
};

}  // namespace Render
