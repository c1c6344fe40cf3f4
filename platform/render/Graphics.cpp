/*
 * Builds the render layer member by member, then registers the one live instance that Current
 * hands out until the destructor clears it.
 */
#include "platform/render/Graphics.h"

#include <stdexcept>

namespace Render {

namespace {
Graphics* current = nullptr;
}  // namespace

Graphics::Graphics(Engine::Runtime& runtime, const GraphicsSettings& settings)
    : _sdl(settings.renderer.target != RenderTarget::Window), _fonts(settings.fontFile),
      _sprites(_fonts, settings.assetsFolder), _renderer(settings.renderer, _fonts), _pump(runtime, _input, &_renderer),
      _system(runtime, _renderer, &_sprites) {
    // Throwing here skips this object's destructor, so current keeps naming the first instance.
    if (current != nullptr) throw std::logic_error("Render::Graphics already exists");
    current = this;
}

Graphics::~Graphics() { current = nullptr; }

Graphics* Graphics::Current() { return current; }

}  // namespace Render
