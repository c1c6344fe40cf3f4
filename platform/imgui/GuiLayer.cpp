/*
 * Hosts Dear ImGui inside the engine and draws its output through SDL's geometry calls. The
 * constructor sets up a context and registers RunPass as a pump; each run feeds input to ImGui,
 * calls the registered passes and leaves finished draw data in the context. Paint, connected as an
 * overlay only while passes exist, turns that data into triangles on whichever renderer it is
 * given. Both select the layer's own context first, since ImGui works on a global current one.
 */
#include "platform/imgui/GuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "platform/render/Key.h"
#include "platform/render/Renderer.h"

namespace Gui {

namespace {

// The layer constructed last. Destroying an older layer leaves it alone.
GuiLayer* current = nullptr;

// The keys text fields and navigation read, by their ImGui slot.
struct KeySlot {
    ImGuiKey_ slot;
    Render::Key key;
};
// A key's position in this table is its key number: KeyMap points ImGui's slot at it, and KeysDown
// and _keysToRelease are indexed by it.
constexpr KeySlot Keys[] = {
    {ImGuiKey_Tab, Render::Key::Tab},
    {ImGuiKey_LeftArrow, Render::Key::Left},
    {ImGuiKey_RightArrow, Render::Key::Right},
    {ImGuiKey_UpArrow, Render::Key::Up},
    {ImGuiKey_DownArrow, Render::Key::Down},
    {ImGuiKey_PageUp, Render::Key::PageUp},
    {ImGuiKey_PageDown, Render::Key::PageDown},
    {ImGuiKey_Home, Render::Key::Home},
    {ImGuiKey_End, Render::Key::End},
    {ImGuiKey_Delete, Render::Key::Delete},
    {ImGuiKey_Backspace, Render::Key::Backspace},
    {ImGuiKey_Enter, Render::Key::Return},
    {ImGuiKey_Escape, Render::Key::Escape},
    {ImGuiKey_A, Render::Key::A},
    {ImGuiKey_C, Render::Key::C},
    {ImGuiKey_V, Render::Key::V},
    {ImGuiKey_X, Render::Key::X},
    {ImGuiKey_Z, Render::Key::Z},
};

// Cyrillic for the panels' labels, plus the arrows of their progress texts.
const ImWchar* GlyphRanges() {
    // Inclusive first and last pairs, ended by 0. The array is static because ImGui keeps the
    // pointer until the atlas is built.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2000, 0x206F, 0x2190, 0x2193, 0};
    return ranges;
}

void LogRecovery(void* /*user*/, const char* fmt, ...) {  // NOLINT(cert-dcl50-cpp): ImGui's callback type
    char text[256];
    va_list args;
    va_start(args, fmt);
    // ImGui passes printf-style arguments while the log takes "{0}", so the text is formatted here
    // first; anything beyond 255 characters is cut.
    std::vsnprintf(text, sizeof text, fmt, args);  // NOLINT(clang-analyzer-valist.Uninitialized)
    va_end(args);
    Engine::Log::Warning("GUI stack closed after a failed pass: {0}", std::string(text));
}

}  // namespace

bool InputText(const char* label, std::string& text) { return ImGui::InputText(label, &text); }

GuiLayer::GuiLayer(Engine::Runtime& runtime, Render::Graphics& graphics, float fontSize)
    : _runtime(runtime), _graphics(graphics) {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    // CreateContext makes the new context current only when there was none, and GetIO below reads
    // the current one.
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no layout file next to the program
    io.LogFilename = nullptr;
    io.BackendPlatformName = "tidewell";
    io.BackendRendererName = "tidewell_sdl_geometry";
    // Lets ImGui split long vertex buffers into ranges with their own base, so 16-bit indices
    // suffice. Paint must then add VtxOffset for each command.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (std::size_t i = 0; i < std::size(Keys); ++i) io.KeyMap[Keys[i].slot] = static_cast<int>(i);
    const std::string font = Render::FontLibrary::DefaultFontFile().string();
    if (io.Fonts->AddFontFromFileTTF(font.c_str(), fontSize, nullptr, GlyphRanges()) == nullptr) {
        Engine::Log::Warning("GUI font {0} not read; the built-in one is used", font);
        io.Fonts->AddFontDefault();
    }
    // NewFrame needs a built atlas. The texture is made later, in FontTexture, once a device is
    // known.
    io.Fonts->Build();
    current = this;
    _pump = runtime.AddPump([this] { RunPass(); });
}

GuiLayer::~GuiLayer() {
    // Both callbacks capture this, so they go before anything they use. The SDL renderer must
    // still exist at this point, because SDL frees a renderer's textures along with it.
    _pump.Disconnect();
    _overlay.Disconnect();
    if (_fontTexture != nullptr) SDL_DestroyTexture(_fontTexture);
    ImGui::DestroyContext(_context);
    if (current == this) current = nullptr;
}

GuiLayer* GuiLayer::Current() { return current; }

Engine::Connection GuiLayer::AddPass(std::string name, std::function<void()> pass) {
    return _passList.Add([name = std::move(name), pass = std::move(pass)] {
        try {
            pass();
        } catch (const std::exception& e) {
            Engine::Log::Error("GUI pass \"{0}\" failed: {1}", name, std::string(e.what()));
            // An exception can skip End and Pop calls. Closing what the pass left open lets the
            // following passes and ImGui::Render carry on with balanced stacks.
            ImGui::ErrorCheckEndFrameRecover(LogRecovery, nullptr);
        } catch (...) {
            Engine::Log::Error("GUI pass \"{0}\" failed", name);
            ImGui::ErrorCheckEndFrameRecover(LogRecovery, nullptr);
        }
    });
}

void GuiLayer::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    Render::Input& input = _graphics.GetInput();
    const Render::Renderer& renderer = _graphics.GetRenderer();
    io.DisplaySize = ImVec2(static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height()));
    // With a scale of 1, ImGui's coordinates are already target pixels and Paint need not convert
    // them.
    io.DisplayFramebufferScale = ImVec2(1, 1);
    const double delta = Engine::Time::UnscaledDeltaTime();
    // ImGui requires a positive time step, so a frame without elapsed time, such as the first,
    // counts as a sixtieth of a second.
    io.DeltaTime = delta > 0 ? static_cast<float>(delta) : 1.0F / 60.0F;

    const Render::Vector2 pointer = input.PointerPosition();
    io.MousePos = ImVec2(pointer.x, pointer.y);
    // A release in the frame of its press reaches ImGui one pass later, so the press is seen.
    bool left = input.GetPointer();
    // For a click within one frame, the first pass sees GetPointerDown without GetPointer, reports
    // the button down and sets the flag; the next pass reports it up and clears the flag.
    if (_releaseLeft) {
        left = false;
        _releaseLeft = false;
    }
    if (input.GetPointerDown()) {
        left = true;
        _releaseLeft = !input.GetPointer();
    }
    io.MouseDown[0] = left;
    io.MouseDown[1] = input.GetPointer(Render::PointerButton::Right);
    io.MouseDown[2] = input.GetPointer(Render::PointerButton::Middle);
    io.MouseWheel = input.WheelDelta().y;
    io.MouseWheelH = input.WheelDelta().x;
    // Keys get the same treatment as the left button, each with its own flag, so a quick tap is
    // not lost.
    for (std::size_t i = 0; i < std::size(Keys); ++i) {
        bool down = input.GetKey(Keys[i].key);
        if (_keysToRelease[i]) {
            down = false;
            _keysToRelease[i] = false;
        }
        if (input.GetKeyDown(Keys[i].key)) {
            down = true;
            _keysToRelease[i] = !input.GetKey(Keys[i].key);
        }
        io.KeysDown[i] = down;
    }
    io.KeyCtrl = input.GetKey(Render::Key::LeftControl);
    io.KeyShift = input.GetKey(Render::Key::LeftShift);
    // Typed characters travel separately from key states: the keys above drive editing and
    // navigation, this text is what gets inserted.
    if (!input.TextTyped().empty()) io.AddInputCharactersUTF8(input.TextTyped().c_str());
}

void GuiLayer::RunPass() {
    // Without a pass nothing is laid out and no overlay is connected, so the render system may skip a frame
    // that did not change; the frame after the last pass went is drawn once more to wipe its panels.
    if (_passList.Size() == 0) {
        // A connected overlay marks that passes ran before, so this cleanup and its redraw happen
        // once and not on every idle frame.
        if (_overlay.Connected()) {
            _overlay.Disconnect();
            _haveDrawData = false;
            _capturesPointer = false;
            _capturesKeyboard = false;
            _graphics.GetRenderer().RequestRedraw();
        }
        return;
    }
    if (!_overlay.Connected())
        _overlay = _graphics.System().AddOverlay([this](Render::Renderer& target) { Paint(target); });
    // A target of no size (a minimised window) has nothing to lay out on.
    if (_graphics.GetRenderer().Width() <= 0 || _graphics.GetRenderer().Height() <= 0) return;
    ImGui::SetCurrentContext(_context);
    // The order matters: NewFrame reads the input set here, passes may only build widgets between
    // NewFrame and Render, and Render produces the draw data that Paint uses until the next
    // NewFrame.
    FeedInput();
    ImGui::NewFrame();
    _passList.Run();
    ImGui::Render();
    const ImGuiIO& io = ImGui::GetIO();
    _capturesPointer = io.WantCaptureMouse;
    _capturesKeyboard = io.WantCaptureKeyboard;
    _haveDrawData = true;
    ++_passes;
}

// Gives the font atlas as a texture of the given device, since SDL textures work only with the
// renderer that made them. The one for the graphics' own renderer is kept; for another device
// temporary is set and the caller must destroy the result. Null means creation failed, and nothing
// is cached then.
SDL_Texture* GuiLayer::FontTexture(SDL_Renderer* device, bool& temporary) {
    temporary = device != _graphics.GetRenderer().NativeRenderer();
    if (!temporary && _fontTexture != nullptr && _fontDevice == device) return _fontTexture;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    SDL_Texture* texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    // The pitch is in bytes per row, four for each RGBA pixel.
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!temporary) {
        if (_fontTexture != nullptr) SDL_DestroyTexture(_fontTexture);
        _fontTexture = texture;
        _fontDevice = device;
    }
    return texture;
}

void GuiLayer::Paint(Render::Renderer& target) {
    SDL_Renderer* device = target.NativeRenderer();
    // The last pass may have gone since the draw data was made; its panels are then not drawn
    // again.
    if (device == nullptr || !_haveDrawData || _passList.Size() == 0) return;
    ImGui::SetCurrentContext(_context);
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || data->CmdListsCount == 0) return;
    bool temporary = false;
    SDL_Texture* font = FontTexture(device, temporary);
    // Positions are target pixels: a capture of another size draws the interface at its place from the top left.
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) continue;  // none of ours use them
            // ClipRect holds left, top, right and bottom, while SDL wants a size: 10, 20, 110, 70
            // becomes 100 wide and 50 high.
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(device, &clip);
            const ImDrawVert* first = vertices + cmd.VtxOffset;
            // The atlas is given no texture id, so commands that use the font carry null and take
            // the texture fetched above.
            auto* texture = cmd.TextureId != nullptr ? static_cast<SDL_Texture*>(cmd.TextureId) : font;
            // Position, colour and texture coordinates are interleaved in ImDrawVert, hence its
            // size as the stride of all three. Indices count from first, so the vertex count
            // excludes those before VtxOffset.
            SDL_RenderGeometryRaw(device, texture, &first->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&first->col),  // NOLINT: ImU32 is RGBA bytes
                                  sizeof(ImDrawVert), &first->uv.x, sizeof(ImDrawVert),
                                  static_cast<int>(list->VtxBuffer.Size - cmd.VtxOffset), indices + cmd.IdxOffset,
                                  static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // The clip is renderer state and would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(device, nullptr);
    if (temporary && font != nullptr) SDL_DestroyTexture(font);
}

}  // namespace Gui
