#pragma once
// Every sprite name resolves: Get(name) gives the picture "Sprites/<name>.png" under the assets
// folder when there is one, else a placeholder drawn from the name (see PlaceholderArt), and keeps
// it for the next call. Names that would leave the assets folder ("..", absolute paths) and pictures
// that do not load get placeholders too, with a warning. Sprites made at run time (downloads,
// generated pictures) can be registered under a name. Main thread only.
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

    // The file a name would be read from, or empty when the name is refused.
    std::filesystem::path PictureFile(std::string_view name) const;

private:
    FontLibrary& _fonts;
    std::filesystem::path _assets;
    std::unordered_map<std::string, SpritePtr> _sprites;
    std::unordered_map<std::string, bool> _placeholders;
};

}  // namespace Render
