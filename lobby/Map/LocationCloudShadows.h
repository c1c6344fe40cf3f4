#pragma once
// The shadows the clouds cast on the map, drawn once into one picture that masks the shadow layer.
#include <vector>

#include "core/Views/View.h"
#include "lobby/Map/LocationCloud.h"
#include "platform/json/Fields.h"
#include "platform/render/Image.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

class LocationCloudShadows : public View {
public:
    static constexpr float AnimateShift = 150;
    static constexpr double AnimateSeconds = 1.0;

    // One shadow picture at its origin, in pixels from the bottom-left corner of the whole picture.
    struct PlacedShadow {
        const Render::Image* picture = nullptr;
        int x = 0;
        int y = 0;
    };

    bool Drawn() const { return _shadowsDrawn; }

    // Draws each cloud's shadow (the sprite of its type) centred on the cloud, into a picture of the
    // shadow area's size, and makes it the mask's picture.
    void DrawShadows(const std::vector<LocationCloud*>& clouds);
    // Up by 150 in 1 s.
    void AnimateOut();
    // Down by 150 at once.
    void Restore();

    // A transparent white picture of width × height with the shadows written in order; where two meet the
    // more opaque pixel stays (the later one on a tie). Pixels that fall outside the picture are dropped.
    static Render::Image Compose(int width, int height, const std::vector<PlacedShadow>& shadows);

    JSON_FIELDS(_shadowRect, _shadowMask, _shadows)

private:
    UI::LayoutMember<UI::RectTransform> _shadowRect;
    UI::LayoutMember<UI::Image> _shadowMask;
    std::vector<UI::SpriteRef> _shadows;
    bool _shadowsDrawn = false;
};

}  // namespace Tidewell::Meta
