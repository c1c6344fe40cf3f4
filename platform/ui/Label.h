#pragma once
// Text in the node's rect, with the rich-text tags of platform/richtext (colours, alpha, sizes,
// positions, inline sprites, styles). The font size is in canvas units; the text is measured and
// rendered at the pixel size it shows at, so it stays sharp at any canvas scale. Wrapping breaks
// lines at the rect's width; alignment places the lines and the block inside the rect (text that
// does not fit overflows it). Parse and layout are kept until the text or a setting changes.
// Its preferred size for layout groups and fitters is the text's own: its width unwrapped, its
// height at the rect's width.
// Settings (layout data): color, raycastTarget (false by default), text, fontSize, alignment,
// wordWrap, lineSpacing.
#include "platform/richtext/TextBlock.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

#include <string>

namespace UI {

class Label : public Graphic, public ILayoutElement {
public:
    Label();

    const std::string& Text() const { return _text; }
    void SetText(std::string text) {
        _text = std::move(text);
        _plain = false;
    }
    // Text shown as written, with no tag read in it: for what players typed (names).
    void SetPlainText(std::string text) {
        _text = std::move(text);
        _plain = true;
    }
    bool PlainText() const { return _plain; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap) { _wordWrap = wrap; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    // Named styles for <style=...>; the table must outlive the label.
    void SetStyles(const RichText::StyleTable* styles);

    // The text's size in canvas units: unwrapped, or wrapped at `width` (0: unwrapped).
    Render::Vector2 TextSize(float width = 0);

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Draw(const CanvasDrawContext& context) override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", _text);
        v("fontSize", _fontSize);
        v("alignment", _alignment);
        v("wordWrap", _wordWrap);
        v("lineSpacing", _lineSpacing);
    }

private:
    RichText::LayoutSettings SettingsFor(float width, float height, float pixelScale) const;

    std::string _text;
    float _fontSize = 36;
    Alignment _alignment = Alignment::UpperLeft;
    bool _wordWrap = true;
    float _lineSpacing = 1;
    bool _plain = false;
    const RichText::StyleTable* _styles = nullptr;
    RichText::TextBlock _block;  // as drawn
    // For layout sizes, in canvas units: unwrapped, and wrapped at a width. Kept apart, since a layout pass
    // asks for both and one block would be laid out again at every ask.
    RichText::TextBlock _measure;
    RichText::TextBlock _measureWrapped;
};

}  // namespace UI
