/*
 * Builds an offscreen interface world with one scaled canvas and drives it with simulated pointer
 * input. Input by path goes through the event system, and a successful action is followed by a
 * frame, so its effects can be checked as soon as the call returns. A drag finds its start through
 * the event system, then feeds pointer positions straight to the graphics layer's input.
 */
#include "tests/support/UiHarness.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

namespace UI {

Render::GraphicsSettings UiHarness::Settings(int width, int height) {
    Render::GraphicsSettings settings;
    settings.renderer.target = Render::RenderTarget::Offscreen;
    settings.renderer.width = width;
    settings.renderer.height = height;
    settings.renderer.fitToScreen = false;
    return settings;
}

// The members are built in the order the header declares them, and each takes references to
// earlier ones: graphics needs the runtime, events need both, the loader needs the registry. Keep
// that order when adding members.
UiHarness::UiHarness(std::filesystem::path layouts, int width, int height)
    : _graphics(_runtime, Settings(width, height)), _events(_runtime, _graphics.GetInput()),
      _loader(layouts.empty() ? std::filesystem::current_path() : std::move(layouts), _registry) {
    Engine::Node& root = _runtime.Scenes().PersistentScene().CreateNode("UI");
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    // 0 matches the width alone: a target 1440 wide draws the canvas at scale 2, whatever its
    // height.
    scaler.SetMatchWidthOrHeight(0);
    root.AddComponent<GraphicRaycaster>();
    _root = root;
}

UiHarness::~UiHarness() = default;

Engine::Node& UiHarness::Root() { return *_root; }

Canvas& UiHarness::GetCanvas() { return *_root->GetComponent<Canvas>(); }

bool UiHarness::Click(std::string_view path) {
    if (!_events.Click(path)) return false;
    Step();
    return true;
}

bool UiHarness::Press(std::string_view path) {
    if (!_events.Press(path)) return false;
    Step();
    return true;
}

bool UiHarness::Release(std::string_view path) {
    if (!_events.Release(path)) return false;
    Step();
    return true;
}

bool UiHarness::Drag(std::string_view path, Render::Vector2 delta, int frames) {
    // Read before the press, because the frame that follows may move or remove the element. It is
    // dereferenced only once Press has succeeded.
    const auto start = _events.ScreenPointOf(path);
    if (!_events.Press(path)) return false;
    Step();
    // Zero or negative counts become one move, which also keeps the division below valid.
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        // Measured from the start, not added up, so rounding does not gather: a delta of 100 over
        // 5 frames gives 20, 40, 60, 80, 100.
        _graphics.GetInput().InjectPointerMove(*start + delta * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    // Released by position, so the button comes up even when the pointer has left the element.
    _graphics.GetInput().InjectPointerUp(*start + delta);
    Step();
    return true;
}

Render::Image UiHarness::Capture() { return _graphics.System().CaptureFrame(); }

Engine::FileStatus UiHarness::SavePng(const std::filesystem::path& file) {
    return _graphics.System().SaveScreenshot(file);
}

}  // namespace UI
