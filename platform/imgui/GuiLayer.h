#pragma once
// The immediate-mode interface (Dear ImGui) over our renderer: one context per program, fed from
// Render::Input, drawn after the scenes through the render system's overlays with SDL_RenderGeometryRaw.
// A pass runs every frame in the input phase (after the event pump) while any pass is added: it starts an
// ImGui frame, calls the passes in the order added, and ends the frame; its draw data is painted over every
// frame drawn until the next pass. With no pass added the layer does nothing and paints nothing. A pass that throws is logged with its name and the frame's window stack is
// closed, so nothing leaves the frame loop.
//     auto pass = layer.AddPass("dev panel", [&] { if (ImGui::Button("Win")) Win(); });
// Taps: CapturesPointer() tells whether the last pass had the pointer over one of its windows.
// A press and a release in one frame reach ImGui as a press in that pass and a release in the next.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Connection.h"

#include <cstdint>
#include <functional>
#include <string>

struct ImGuiContext;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {
class Runtime;
}

namespace Render {
class Graphics;
class Renderer;
}  // namespace Render

namespace Gui {

// A text field over a std::string (ImGui's own, kept in this library with the rest of ImGui).
bool InputText(const char* label, std::string& text);

class GuiLayer {
public:
    // The font is the render layer's; fontSize in pixels at scale 1.
    GuiLayer(Engine::Runtime& runtime, Render::Graphics& graphics, float fontSize = 18);
    ~GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    // The live one, or null.
    static GuiLayer* Current();

    [[nodiscard]] Engine::Connection AddPass(std::string name, std::function<void()> pass);
    // Whether any pass is connected.
    bool HasPasses() const { return _passList.Size() > 0; }

    // Runs one pass now (the input phase does it every frame).
    void RunPass();
    bool CapturesPointer() const { return _capturesPointer; }
    bool CapturesKeyboard() const { return _capturesKeyboard; }
    // Passes run so far.
    std::uint64_t Passes() const { return _passes; }

    // Paints the last pass's draw data on a renderer (any target; none for the null one).
    void Paint(Render::Renderer& target);

private:
    void FeedInput();
    SDL_Texture* FontTexture(SDL_Renderer* device, bool& temporary);

    Engine::Runtime& _runtime;
    Render::Graphics& _graphics;
    ImGuiContext* _context = nullptr;
    Engine::CallbackList _passList;
    SDL_Renderer* _fontDevice = nullptr;
    SDL_Texture* _fontTexture = nullptr;
    bool _releaseLeft = false;
    bool _keysToRelease[32] = {};
    bool _capturesPointer = false;
    bool _capturesKeyboard = false;
    bool _haveDrawData = false;
    std::uint64_t _passes = 0;
    Engine::Connection _pump;
    Engine::Connection _overlay;
};

}  // namespace Gui
