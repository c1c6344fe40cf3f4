/*
 * Merges the shadow sprites of the given clouds into one mask picture and moves the layer out and
 * back. DrawShadows takes the picture's size from the shadow area, cuts each sprite out of its
 * texture, places it by the cloud's position and hands the list to Compose, which merges the
 * pixels. AnimateOut and Restore shift the node from wherever it stands, so they work as a pair.
 */
#include "lobby/Map/LocationCloudShadows.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocationCloudShadows> registration;

// The sprite's own pixels (its part of its texture); empty when it has none.
Render::Image PictureOf(const Render::SpritePtr& sprite) {
    // An empty picture has no rows, so Compose draws nothing for it.
    if (!sprite || !sprite->GetTexture()) return {};
    const Render::Image whole = sprite->GetTexture()->ToImage();
    const Render::PixelRect& rect = sprite->TextureRect();
    std::vector<Render::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) pixels.push_back(whole.PixelAt(rect.x + x, rect.y + y));
    return Render::Image(rect.width, rect.height, std::move(pixels));
}
}  // namespace

Render::Image LocationCloudShadows::Compose(int width, int height, const std::vector<PlacedShadow>& shadows) {
    // A negative size would become a huge unsigned count below, so it is taken as 0.
    width = std::max(0, width);
    height = std::max(0, height);
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                        Render::Color32{255, 255, 255, 0});
    for (const PlacedShadow& shadow : shadows) {
        if (shadow.picture == nullptr) continue;
        const Render::Image& picture = *shadow.picture;
        for (int py = 0; py < picture.Height(); ++py) {
            // Rows count from the bottom here; images keep their top row first.
            const int y = shadow.y + py;
            if (y < 0 || y >= height) continue;
            for (int px = 0; px < picture.Width(); ++px) {
                const int x = shadow.x + px;
                if (x < 0 || x >= width) continue;
                // Both sides are flipped: in a shadow 4 rows high, py 0 reads image row 3, and in
                // a whole picture 10 rows high, y 0 writes row 9.
                const Render::Color32 pixel = picture.PixelAt(px, picture.Height() - 1 - py);
                Render::Color32& there =
                    pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)];
                // On the untouched background even a fully transparent shadow pixel is written,
                // since 0 <= 0, and brings its own colour with it.
                if (there.a <= pixel.a) there = pixel;
            }
        }
    }
    return Render::Image(width, height, std::move(pixels));
}

void LocationCloudShadows::DrawShadows(const std::vector<LocationCloud*>& clouds) {
    const Render::Vector2 size = _shadowRect->Size();
    const int width = static_cast<int>(std::ceil(size.x));
    const int height = static_cast<int>(std::ceil(size.y));
    std::vector<Render::Image> pictures;
    // The reserve is required: placed keeps pointers to the elements of pictures, and a
    // reallocation during the loop would leave them dangling.
    pictures.reserve(clouds.size());
    std::vector<PlacedShadow> placed;
    for (LocationCloud* cloud : clouds) {
        if (cloud == nullptr) continue;
        // Cloud types count from 1, so type 1 takes the first shadow sprite.
        const int index = cloud->CloudType() - 1;
        if (index < 0 || index >= static_cast<int>(_shadows.size())) {
            Engine::Log::Error("No shadow for cloud type {0}", cloud->CloudType());
            continue;
        }
        pictures.push_back(PictureOf(_shadows[static_cast<std::size_t>(index)].Get()));
        const Render::Image& picture = pictures.back();
        const Render::Vector2 at = cloud->CloudPosition();
        // Half the picture is taken off to get from the centre to the corner: a cloud at x 100
        // with a shadow 41 wide starts at 79.5, rounded up to 80.
        placed.push_back({&picture, static_cast<int>(std::ceil(at.x - static_cast<float>(picture.Width()) / 2)),
                          static_cast<int>(std::ceil(at.y - static_cast<float>(picture.Height()) / 2))});
    }
    const Render::Image composed = Compose(width, height, placed);
    // An area without width or height leaves the mask's sprite as it was, yet the shadows still
    // count as drawn.
    if (composed.Width() > 0 && composed.Height() > 0) {
        auto texture = Render::Texture::FromImage(composed);
        _shadowMask->SetSprite(Render::Sprite::Create(texture, {0, 0, composed.Width(), composed.Height()}));
    }
    _shadowsDrawn = true;
}

void LocationCloudShadows::AnimateOut() {
    Engine::Node& node = GetNode();
    Engine::Vector3 to = node.LocalPosition();
    to.y += AnimateShift;
    Tween::MoveLocal(node, to, AnimateSeconds).SetEase(Tween::Ease::InOutCubic);
}

void LocationCloudShadows::Restore() {
    Engine::Node& node = GetNode();
    Engine::Vector3 at = node.LocalPosition();
    at.y -= AnimateShift;
    node.SetLocalPosition(at);
}

}  // namespace Tidewell::Meta
