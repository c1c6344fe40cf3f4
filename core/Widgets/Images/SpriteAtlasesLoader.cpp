/*
 * Requests each listed sprite by name from the current graphics' library during Awake; the loader
 * itself holds no sprite afterwards.
 */
#include "core/Widgets/Images/SpriteAtlasesLoader.h"

#include "platform/render/Graphics.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<SpriteAtlasesLoader> registration;
}  // namespace

void SpriteAtlasesLoader::Awake() {
    auto* graphics = Render::Graphics::Current();
    if (graphics == nullptr) return;
    for (const SpriteAtlas& atlas : _atlases) {
        // Holds one atlas's sprites together until all its names have been requested, then lets
        // them go.
        std::vector<Render::SpritePtr> sprites;
        sprites.reserve(atlas.sprites.size());
        for (const std::string& name : atlas.sprites) sprites.push_back(graphics->Sprites().Get(name));
    }
}

}  // namespace Tidewell
