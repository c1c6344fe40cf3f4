/*
 * Measures and draws a label's text through three text blocks that share one source of settings,
 * SettingsFor. Layout code asks for preferred sizes, which TextSize answers from the two measuring
 * blocks at a pixel scale of 1. Draw uses its own block at the scale the text has on screen. Text
 * and settings are handed to a block just before it is used, so the setters need no invalidation
 * step.
 */
#include "platform/ui/Label.h"

#include "platform/engine/Node.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace UI {

namespace {

Render::TextAlign HorizontalOf(Alignment alignment) {
    // Relies on Alignment being numbered row by row with three columns: value 5 gives 5 % 3 = 2,
    // right, and in VerticalOf 5 / 3 = 1, middle. Reordering the enum breaks both functions.
    switch (static_cast<int>(alignment) % 3) {
        case 0:
            return Render::TextAlign::Left;
        case 1:
            return Render::TextAlign::Center;
        default:
            return Render::TextAlign::Right;
    }
}

RichText::VerticalAlign VerticalOf(Alignment alignment) {
    switch (static_cast<int>(alignment) / 3) {
        case 0:
            return RichText::VerticalAlign::Top;
        case 1:
            return RichText::VerticalAlign::Middle;
        default:
            return RichText::VerticalAlign::Bottom;
    }
}

}  // namespace

Label::Label() { SetRaycastTarget(false); }

// The drawn block and both measuring blocks need the same table, or the measured size would differ
// from what is drawn.
void Label::SetStyles(const RichText::StyleTable* styles) {
    _styles = styles;
    _block.SetStyles(styles);
    _measure.SetStyles(styles);
    _measureWrapped.SetStyles(styles);
}

RichText::LayoutSettings Label::SettingsFor(float width, float height, float pixelScale) const {
    RichText::LayoutSettings settings;
    // Zero stands for no width given; negative and NaN sizes end up there too, since neither is
    // greater than 0.
    settings.width = width > 0 ? width : 0;
    settings.height = height > 0 ? height : 0;
    settings.fontSize = _fontSize;
    // Alpha is applied as a tint when drawing, so a fade does not lay the text out again.
    settings.color = GetColor().WithAlpha(1);
    settings.align = HorizontalOf(_alignment);
    settings.vertical = VerticalOf(_alignment);
    settings.wordWrap = _wordWrap;
    settings.lineSpacing = _lineSpacing;
    settings.pixelScale = pixelScale;
    return settings;
}

Render::Vector2 Label::TextSize(float width) {
    Render::Graphics* graphics = Render::Graphics::Current();
    // Measuring needs the fonts of the current graphics, so without one the size is zero, as it is
    // for empty text.
    if (graphics == nullptr || _text.empty()) return {0, 0};
    RichText::LayoutSettings settings = SettingsFor(width, 0, 1);
    // Wrapping needs a width to break at; without one the text is measured on its natural lines.
    settings.wordWrap = _wordWrap && width > 0;
    RichText::TextBlock& block = settings.width > 0 ? _measureWrapped : _measure;
    if (block.Markup() != _text) block.SetMarkup(_text);  // compared before the copy is made
    block.SetPlain(_plain);
    block.SetSettings(settings);
    return block.GetLayout(graphics->Fonts(), &graphics->Sprites()).size;
}

float Label::PreferredWidth() const { return const_cast<Label*>(this)->TextSize(0).x; }

float Label::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    // Without a rect transform the width is 0, which makes TextSize measure the unwrapped height.
    const float width = rect != nullptr ? rect->Rect().width : 0;
    return const_cast<Label*>(this)->TextSize(_wordWrap ? width : 0).y;
}

void Label::Draw(const CanvasDrawContext& context) {
    if (_text.empty()) return;
    const Render::Color tint = Tint(context.groupAlpha);
    // Invisible text returns here, before any parsing or layout is done for it.
    if (GetColor().a * tint.a <= 0) return;
    const LocalRect& rect = context.rect;
    // Label space is y down from the rect's top-left corner.
    const Render::Transform2D labelToScreen =
        context.localToScreen * Render::Transform2D{1, 0, 0, -1, rect.XMin(), rect.YMax()};
    // The matrix above flips y, so only the magnitude of the scale is used. The test below is
    // written as a negation so that NaN is turned away along with zero.
    const float pixelScale = std::abs(labelToScreen.AxisScale().y);
    if (!(pixelScale > 0)) return;
    if (_block.Markup() != _text) _block.SetMarkup(_text);
    _block.SetPlain(_plain);
    _block.SetSettings(SettingsFor(rect.width, rect.height, pixelScale));
    Render::Color drawTint = tint;
    // SettingsFor made the text colour opaque, so its alpha comes back in here: a colour alpha of
    // 0.5 under a tint alpha of 0.5 draws at 0.25.
    drawTint.a *= GetColor().a;
    _block.Draw(context.list, context.order, labelToScreen, context.fonts, context.sprites, drawTint);
}

}  // namespace UI
