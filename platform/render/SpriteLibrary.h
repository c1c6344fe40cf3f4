#pragma once
// Every sprite name resolves: Get(name) gives the picture "Sprites/<name>.png" under the assets
// folder when there is one, else a placeholder drawn from the name (see PlaceholderArt), and keeps
// it for the next call. Names that would leave the assets folder ("..", absolute paths) and pictures
// that do not load get placeholders too, with a warning. Sprites made at run time (downloads,
// generated pictures) can be registered under a name. Main thread only.
// A placeholder's label is kept apart too (LabelOf): where it is, and the picture without it.
#include "platform/render/PlaceholderArt.h"
#include "platform/render/Sprite.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Render {

class FontLibrary;

class SpriteLibrary {
public:
    // Without an assets folder every sprite is a placeholder.
    explicit SpriteLibrary(FontLibrary& fonts, std::filesystem::path assetsFolder = {});

    // Never null.
    SpritePtr Get(std::string_view name);
    // Replaces what the name gave before; a null sprite forgets the name.
    void Register(std::string name, SpritePtr sprite);
    // Whether Get(name) gives (or would give) a drawn placeholder.
    bool IsPlaceholder(std::string_view name) const;
    std::size_t CachedCount() const { return _sprites.size(); }

    struct PlaceholderLabel {
        PixelRect box;  // in the texture's pixels
        int pixelSize = 0;
    };
    // For the texture of a placeholder this library drew with a label; null for any other texture.
    const PlaceholderLabel* LabelOf(const Texture* texture) const;
    // That texture without its label (drawn on the first call, then kept); null for any other texture.
    std::shared_ptr<Texture> PlainOf(const Texture* texture);

    // The file a name would be read from, or empty when the name is refused.
    std::filesystem::path PictureFile(std::string_view name) const;

private:
    FontLibrary& _fonts;
    std::filesystem::path _assets;
    std::unordered_map<std::string, SpritePtr> _sprites;
    std::unordered_map<std::string, bool> _placeholders;
    struct LabelledPicture {
        std::string name;
        PlaceholderLabel label;
        std::shared_ptr<Texture> plain;
    };
    std::unordered_map<const Texture*, LabelledPicture> _labels;
};

}  // namespace Render
