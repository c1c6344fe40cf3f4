#include "platform/richtext/TextBlock.h"

#include "platform/richtext/Draw.h"
#include "platform/richtext/Parser.h"

namespace RichText {

void TextBlock::SetMarkup(std::string markup) {
    if (markup == _markup) return;
    _markup = std::move(markup);
    _parsed = _laidOut = false;
}

void TextBlock::SetSettings(const LayoutSettings& settings) {
    if (settings == _settings) return;
    _settings = settings;
    _laidOut = false;
}

void TextBlock::SetStyles(const StyleTable* styles) {
    _styles = styles;
    _parsed = _laidOut = false;
}

const std::vector<Run>& TextBlock::Runs() {
    if (!_parsed) {
        _runs = Parse(_markup, _styles);
        _parsed = true;
    }
    return _runs;
}

const TextLayout& TextBlock::GetLayout(Render::FontLibrary& fonts, Render::SpriteLibrary* sprites) {
    if (!_laidOut) {
        _layout = Layout(Runs(), _settings, fonts, sprites);
        _laidOut = true;
    }
    return _layout;
}

void TextBlock::Draw(Render::DrawList& list, Render::DrawOrder order, const Render::Transform2D& labelToPixels,
                     Render::FontLibrary& fonts, Render::SpriteLibrary* sprites, Render::Color tint) {
    RichText::Draw(list, order, GetLayout(fonts, sprites), labelToPixels, sprites, tint);
}

}  // namespace RichText
