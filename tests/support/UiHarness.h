#pragma once
// A small interface world for tests: a virtual-time runtime, the render layer off screen (720×1280
// unless said otherwise), an event system, the component registry and a layout loader, and a root
// node "UI" with an overlay canvas (scaled to a 720×1280 reference, matching the width) and a
// raycaster. Tests build or instantiate under Root(), step frames, press elements by path and look
// at the frame. The registry holds the interface's own types and those the program registers (the
// game's, in a test program that links the game).
//     UI::UiHarness ui(TIDEWELL_CONFIG_DIR);
//     auto window = ui.Loader().Instantiate("Layouts/Windows/ConfirmWindow", ui.Root());
//     ui.Click("/UI/ConfirmWindow/Content/Buttons/SubmitButton");
//     ui.SavePng(folder / "confirm.png");
#include "platform/engine/Files.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutLoader.h"

#include <filesystem>
#include <string_view>

namespace Engine {
class Node;
}

namespace UI {

class Canvas;

class UiHarness {
public:
    // `layouts` is the loader's folder (the assets or config folder); empty: the current folder.
    explicit UiHarness(std::filesystem::path layouts = {}, int width = 720, int height = 1280);
    ~UiHarness();
    UiHarness(const UiHarness&) = delete;
    UiHarness& operator=(const UiHarness&) = delete;

    Engine::Runtime& GetRuntime() { return _runtime; }
    Render::Graphics& GetGraphics() { return _graphics; }
    EventSystem& Events() { return _events; }
    ComponentRegistry& Registry() { return _registry; }
    LayoutLoader& Loader() { return _loader; }
    // "/UI", the canvas's node.
    Engine::Node& Root();
    Canvas& GetCanvas();

    void Step(int frames = 1) { _runtime.RunFrames(frames); }
    void RunFor(double seconds) { _runtime.RunFor(seconds); }

    // Input at the element's centre, then one frame; false (logged) when there is no such element.
    bool Click(std::string_view path);
    bool Press(std::string_view path);
    bool Release(std::string_view path);
    // Press at the element, move by `delta` over `frames` frames (one move a frame), release: a drag
    // the scroll views see with time in it.
    bool Drag(std::string_view path, Render::Vector2 delta, int frames = 5);

    // The frame as it stands, drawn now.
    Render::Image Capture();
    Engine::FileStatus SavePng(const std::filesystem::path& file);

private:
    static Render::GraphicsSettings Settings(int width, int height);

    Engine::Runtime _runtime{Engine::TimingMode::Virtual};
    Render::Graphics _graphics;
    EventSystem _events;
    ComponentRegistry _registry;
    LayoutLoader _loader;
    Engine::Ref<Engine::Node> _root;
};

}  // namespace UI
