#pragma once
// A rich-text label's text, kept parsed and laid out until its markup or settings change: what an
// interface label or a world-space label holds. What it draws is kept too, while the layout, the map to
// pixels and the tint stay (text with inline sprites is drawn anew, as the library may change a name's
// picture).
//     RichText::TextBlock block;
//     block.SetMarkup("Armor<pos=85%>3");
//     RichText::LayoutSettings settings;
//     settings.width = 400;
//     settings.fontSize = 28;
//     block.SetSettings(settings);
//     block.Draw(list, order, Render::Transform2D::Translation(topLeft), fonts, sprites);
#include "platform/render/DrawList.h"
#include "platform/render/Transform2D.h"
#include "platform/richtext/Layout.h"
#include "platform/richtext/Run.h"
#include "platform/richtext/StyleTable.h"

#include <string>
#include <vector>

namespace Render {
class FontLibrary;
class SpriteLibrary;
}  // namespace Render

namespace RichText {

class TextBlock {
public:
    const std::string& Markup() const { return _markup; }
    void SetMarkup(std::string markup);
    const LayoutSettings& Settings() const { return _settings; }
    void SetSettings(const LayoutSettings& settings);
    // The table must outlive the block; null: no styles.
    void SetStyles(const StyleTable* styles);
    // Plain text shows as written: no tag in it is read (names other players typed, say).
    bool Plain() const { return _plain; }
    void SetPlain(bool plain);

    const std::vector<Run>& Runs();
    const TextLayout& GetLayout(Render::FontLibrary& fonts, Render::SpriteLibrary* sprites);
    void Draw(Render::DrawList& list, Render::DrawOrder order, const Render::Transform2D& labelToPixels,
              Render::FontLibrary& fonts, Render::SpriteLibrary* sprites, Render::Color tint = Render::Color::White());

private:
    std::string _markup;
    LayoutSettings _settings;
    const StyleTable* _styles = nullptr;
    bool _plain = false;
    std::vector<Run> _runs;
    TextLayout _layout;
    bool _parsed = false;
    bool _laidOut = false;
    // The last Draw's commands (sorted by the caller's order when replayed) and what they were made from.
    Render::DrawList _drawn;
    bool _drawnValid = false;
    Render::Transform2D _drawnMap;
    Render::Color _drawnTint;
};

}  // namespace RichText
