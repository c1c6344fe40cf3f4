#pragma once
// Builds the frame's draw list every frame, in the runtime's render phase: through each camera, every
// enabled RendererComponent on an active node of the loaded scenes (in load order) and of the persistent
// scene, nodes depth first, clipped to the viewport; then the contributors (the interface layer's
// canvases), in the order they were added; then sorted (sorting layer, order in layer, submission), and
// placeholder pictures whose name would not read or would sit behind a text drawn plain (PlaceholderNames).
// Drawing clears the target with BackgroundColor (black unless set), then each enabled camera's viewport
// with its own background colour, lower depths first, and draws the list.
// A window is drawn and presented in every frame that would show something else than the frame on show:
// another list (commands, clips, textures at other versions), clears or target size, or a redraw the
// renderer was asked for; not while the runtime is paused (the window hidden or minimised). An
// off-screen or null target is drawn only when a frame is captured, unless SetDrawEveryFrame(true).
//     auto canvases = system.AddContributor([&](Render::RenderSystem::Frame& frame) {
//         frame.list.Quad({Render::SortingLayers::UiId, 0}, panel);
//     });
// Overlays paint on the target after the list, in the order added (an immediate-mode interface draws with
// SDL itself): a window with an overlay is drawn every frame, since the system cannot tell what it shows.
// Screenshots: CaptureFrame draws the scenes as they stand into the target and reads the pixels
// back (without presenting); CaptureOffscreen does it into a fresh off-screen target of any size.
// Make it after the runtime and drop it before.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Event.h"
#include "platform/engine/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Render {

class RendererComponent;
class SpriteLibrary;

class RenderSystem {
public:
    struct Frame {
        DrawList& list;
        int width;  // target pixels
        int height;
        Camera* mainCamera;  // may be null
        FontLibrary& fonts;
        SpriteLibrary* sprites;  // may be null
    };
    using Contributor = std::function<void(Frame&)>;

    RenderSystem(Engine::Runtime& runtime, Renderer& renderer, SpriteLibrary* sprites = nullptr);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Called each frame while the connection lives.
    [[nodiscard]] Engine::Connection AddContributor(Contributor contributor);

    // Called on every painted target (the frame's, a capture's) after the list while the connection lives.
    [[nodiscard]] Engine::Connection AddOverlay(std::function<void(Renderer&)> overlay);

    // Builds, draws and presents a frame, whatever the target; callable between frames.
    void RenderFrame();
    Image CaptureFrame();
    Engine::FileStatus SaveScreenshot(const std::filesystem::path& file);
    Image CaptureOffscreen(int width, int height);

    // Clears the target where no camera does.
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // Off-screen and null targets: draw (and present) in every frame's render phase too.
    void SetDrawEveryFrame(bool draw) { _drawEveryFrame = draw; }

    Renderer& GetRenderer() { return _renderer; }
    // Commands of the last frame built.
    std::size_t LastCommandCount() const { return _lastCount; }
    // The last frame's list as it was drawn (sorted, placeholder names settled), until the next frame is built.
    const DrawList& LastList() const { return _shownValid ? _shown : _list; }
    // Frames drawn and presented on the target so far.
    std::uint64_t PresentedFrames() const { return _presented; }

private:
    struct CameraClear {
        Color color;
        PixelRect area;
        friend bool operator==(const CameraClear&, const CameraClear&) = default;
    };

    void OnRenderPhase();
    // The window's frame: drawn and presented unless it would show what is on show already.
    void RenderChangedFrame();
    bool SameAsShown() const;
    void RememberShown();
    void BuildList(Renderer& target);
    void Paint(Renderer& target);
    void DrawScenes(Renderer& target);
    void CollectRenderers();

    Engine::Runtime& _runtime;
    Renderer& _renderer;
    SpriteLibrary* _sprites;
    Color _background = Color::Black();
    DrawList _list;
    std::vector<CameraClear> _cameraClears;
    std::vector<RendererComponent*> _renderers;
    std::uint64_t _renderersRevision = 0;
    bool _renderersValid = false;
    Engine::CallbackList _contributors;
    Engine::Event<Renderer&> _overlays;
    Frame* _frame = nullptr;
    // What the window shows: the list it was drawn from, with its textures' versions then.
    DrawList _shown;
    std::vector<std::uint64_t> _shownVersions;
    std::vector<CameraClear> _shownClears;
    Color _shownBackground;
    int _shownWidth = 0;
    int _shownHeight = 0;
    bool _shownValid = false;
    std::size_t _lastCount = 0;
    std::uint64_t _presented = 0;
    bool _drawEveryFrame = false;
    Engine::Connection _hook;
};

}  // namespace Render
