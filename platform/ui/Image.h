#pragma once
// A sprite (by name through the sprite library, or made at run time) in the node's rect, tinted by
// its colour; without a sprite a solid rectangle of the colour.
// - The override sprite, when set, shows instead of the sprite (buttons swap their state pictures
//   this way) and keeps the sprite as authored.
// - Filled images show the fill amount (0..1) of the picture: Horizontal from the left (origin 0)
//   or right (1), Vertical from the bottom (0) or top (1), Radial360 swept from the bottom (0),
//   right (1), top (2) or left (3) edge, clockwise unless fillClockwise is false.
// - Preserve aspect fits the picture inside the rect around the pivot.
// - Its preferred size for layout groups and fitters is the sprite's native size.
// Settings (layout data): color, raycastTarget, sprite, type ("Simple", "Filled"), fillMethod,
// fillAmount, fillOrigin, fillClockwise, preserveAspect.
#include "platform/json/Enum.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/SpriteRef.h"

#include <optional>
#include <string>

namespace UI {

enum class ImageType { Simple, Filled };
JSON_ENUM_NAMES(ImageType, Simple, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
JSON_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic, public ILayoutElement {
public:
    // Resolved through the sprite library; null when none is set.
    Render::SpritePtr Sprite() const { return _sprite.Get(); }
    const SpriteRef& SpriteSetting() const { return _sprite; }
    void SetSprite(Render::SpritePtr sprite);
    void SetSprite(std::string name);
    Render::SpritePtr OverrideSprite() const { return _overrideSprite; }
    // Null shows the sprite again.
    void SetOverrideSprite(Render::SpritePtr sprite);
    // What it draws: the override sprite, else the sprite.
    Render::SpritePtr ActiveSprite() const;

    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // The sprite's size in canvas units: its pixels scaled by the canvas's reference pixels per unit
    // over the sprite's own; (0, 0) without a sprite.
    Render::Vector2 NativeSize() const;
    // Sets the size delta to the native size.
    void SetNativeSize();

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

    void Draw(const CanvasDrawContext& context) override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", _sprite);
        v("type", _type);
        v("fillMethod", _fillMethod);
        v("fillAmount", _fillAmount);
        v("fillOrigin", _fillOrigin);
        v("fillClockwise", _fillClockwise);
        v("preserveAspect", _preserveAspect);
    }
    // A copied image keeps sprites made at run time.
    void CopySpritesFrom(const Image& other);

protected:
    void OnPopulateMesh(MeshBuilder& mesh, const LocalRect& rect) override;
    std::shared_ptr<Render::Texture> MainTexture() const override;

private:
    // The rect the picture covers: the rect, or the picture's aspect fitted inside it.
    LocalRect DrawnRect(const LocalRect& rect, const Render::SpritePtr& sprite) const;

    // The whole picture's quad as last drawn, and what it was made from: sprites do not change.
    struct DrawnQuad {
        Render::Transform2D map;
        LocalRect rect;
        Render::Color color;
        Render::SpritePtr sprite;
        bool preserveAspect = false;
        bool shown = false;
        Render::QuadDraw quad;
    };

    SpriteRef _sprite;
    Render::SpritePtr _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    std::optional<DrawnQuad> _drawn;
};

}  // namespace UI
