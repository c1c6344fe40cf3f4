#pragma once
// Several pictures packed into one texture, so that a mesh can draw any of them with one texture (a tile
// layer of many pictures in one draw). Each picture is copied with its border pixels repeated once around it,
// so that filtering at a quad's edge never reads a neighbour. Pictures keep their size and pivot; a name
// packed twice is packed once.
//     Render::TextureAtlas atlas = Render::TextureAtlas::Pack({library.Get("edge"), library.Get("corner")});
//     Render::SpritePtr edge = atlas.Find("edge");  // the same picture, cut from atlas.GetTexture()
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Render {

class TextureAtlas {
public:
    // Null sprites are skipped. Rows of at most `maxWidth` pixels (a wider picture gets a row of its own).
    static TextureAtlas Pack(std::span<const SpritePtr> sprites, int maxWidth = 1024);

    // Null when nothing was packed.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    // The packed copy of the picture of that name; null when it was not packed.
    SpritePtr Find(std::string_view name) const;
    const std::vector<SpritePtr>& Sprites() const { return _sprites; }

private:
    std::shared_ptr<Texture> _texture;
    std::vector<SpritePtr> _sprites;
};

}  // namespace Render
