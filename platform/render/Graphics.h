#pragma once
// The render layer assembled for a program: fonts, sprites, the renderer (window, off-screen or
// null, chosen here), the input with its event pump, and the render system on the runtime's render
// hook. One at a time; make it after the runtime and drop it before.
//     Render::GraphicsSettings settings;
//     settings.renderer.target = Render::RenderTarget::Window;
//     settings.assetsFolder = assets;
//     Render::Graphics graphics(runtime, settings);
//     graphics.GetInput().InjectClick({360, 640});
#include "platform/render/EventPump.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlContext.h"
#include "platform/render/SpriteLibrary.h"

#include <filesystem>

namespace Engine {
class Runtime;
}

namespace Render {

struct GraphicsSettings {
    RendererSettings renderer;
    std::filesystem::path assetsFolder;  // where "Sprites/<name>.png" are looked for
    std::filesystem::path fontFile = FontLibrary::DefaultFontFile();
};

class Graphics {
public:
    Graphics(Engine::Runtime& runtime, const GraphicsSettings& settings);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The live one, or null.
    static Graphics* Current();

    FontLibrary& Fonts() { return _fonts; }
    SpriteLibrary& Sprites() { return _sprites; }
    Renderer& GetRenderer() { return _renderer; }
    Input& GetInput() { return _input; }
    RenderSystem& System() { return _system; }

private:
    SdlContext _sdl;
    FontLibrary _fonts;
    SpriteLibrary _sprites;
    Renderer _renderer;
    Input _input;
    EventPump _pump;
    RenderSystem _system;
};

}  // namespace Render
