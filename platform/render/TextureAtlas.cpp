/*
 * Packs pictures into one new texture in rows, then cuts one sprite per distinct name from it.
 * Pack filters the input, assigns places from tallest to shortest, copies the pixels with their
 * repeated border, and lists the results in input order. Places are settled before any pixel is
 * copied, because the texture's size is known only after the last row. Find then searches that
 * list by name.
 */
#include "platform/render/TextureAtlas.h"

#include <algorithm>
#include <unordered_set>

namespace Render {

namespace {

constexpr int Border = 1;  // repeated edge pixels around each picture

struct Placed {
    SpritePtr source;
    int x = 0;  // of the picture itself, inside its border
    int y = 0;
};

}  // namespace

TextureAtlas TextureAtlas::Pack(std::span<const SpritePtr> sprites, int maxWidth) {
    std::vector<SpritePtr> unique;
    std::unordered_set<std::string> names;
    for (const SpritePtr& sprite : sprites) {
        // The first sprite of a name wins: insert reports false for a later one, even if its
        // picture differs.
        if (sprite && names.insert(sprite->Name()).second) unique.push_back(sprite);
    }
    TextureAtlas atlas;
    if (unique.empty()) return atlas;
    // Tallest first, in shelves: tiles of one size pack without gaps.
    std::vector<SpritePtr> order = unique;
    // Stable, so pictures of equal height keep the order they were given in.
    std::stable_sort(order.begin(), order.end(), [](const SpritePtr& a, const SpritePtr& b) {
        return a->TextureRect().height > b->TextureRect().height;
    });
    std::vector<Placed> placed;
    int x = 0, y = 0, shelf = 0, width = 0;
    for (const SpritePtr& sprite : order) {
        const int w = sprite->TextureRect().width + 2 * Border, h = sprite->TextureRect().height + 2 * Border;
        // With maxWidth 1024 a 64-pixel tile takes 66, so 15 fit (990) and the next opens a new
        // shelf. Testing x > 0 keeps an overwide picture from leaving an empty shelf behind.
        if (x > 0 && x + w > maxWidth) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        placed.push_back({sprite, x + Border, y + Border});
        x += w;
        shelf = std::max(shelf, h);
        width = std::max(width, x);
    }
    const int height = y + shelf;
    atlas._texture = Texture::Create(width, height);
    Texture& target = *atlas._texture;
    for (const Placed& item : placed) {
        const Texture& from = *item.source->GetTexture();
        const PixelRect rect = item.source->TextureRect();
        for (int py = -Border; py < rect.height + Border; ++py) {
            // Clamping repeats the edge: for height 4, py runs from -1 to 4 and reads rows 0, 0,
            // 1, 2, 3, 3.
            const int sy = rect.y + std::clamp(py, 0, rect.height - 1);
            for (int px = -Border; px < rect.width + Border; ++px) {
                const int sx = rect.x + std::clamp(px, 0, rect.width - 1);
                target.SetPixel(item.x + px, item.y + py, from.GetPixel(sx, sy));
            }
        }
    }
    // A texture has one filter, so that of the first kept sprite applies to the whole atlas.
    target.SetFilter(unique.front()->GetTexture()->GetFilter());
    target.Apply();
    // In the order given, whatever the packing order.
    for (const SpritePtr& sprite : unique) {
        const auto found =
            std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.source == sprite; });
        const PixelRect rect{found->x, found->y, sprite->TextureRect().width, sprite->TextureRect().height};
        atlas._sprites.push_back(
            Sprite::Create(atlas._texture, rect, sprite->Pivot(), sprite->PixelsPerUnit(), sprite->Name()));
    }
    return atlas;
}

SpritePtr TextureAtlas::Find(std::string_view name) const {
    for (const SpritePtr& sprite : _sprites) {
        if (sprite->Name() == name) return sprite;
    }
    return nullptr;
}

}  // namespace Render
