/*
 * Takes a label from markup to runs, to a layout, to draw commands, and keeps the result of each
 * stage. Setters only clear flags; the work waits until Draw or GetLayout asks for it, each stage
 * fetching the one before. New markup or styles drop the runs and the layout, new settings the
 * layout alone.
 */
#include "platform/richtext/TextBlock.h"

#include "platform/richtext/Draw.h"
#include "platform/richtext/Parser.h"

#include <algorithm>
#include <string_view>
#include <variant>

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
    // No check for the same pointer: setting a table again is how styles added to it since the
    // last parse take effect.
    _styles = styles;
    _parsed = _laidOut = false;
}

void TextBlock::SetPlain(bool plain) {
    if (plain == _plain) return;
    _plain = plain;
    _parsed = _laidOut = false;
}

namespace {

// One text run per line; line breaks between them.
std::vector<Run> PlainRuns(std::string_view text) {
    // Empty lines give no text run: "a\n\nb" becomes text, break, break, text.
    std::vector<Run> runs;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        Run run;
        run.text =
            std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!run.text.empty()) runs.push_back(std::move(run));
        if (end == std::string_view::npos) break;
        Run lineBreak;
        lineBreak.kind = Run::Kind::LineBreak;
        runs.push_back(std::move(lineBreak));
        start = end + 1;
    }
    return runs;
}

}  // namespace

const std::vector<Run>& TextBlock::Runs() {
    if (!_parsed) {
        _runs = _plain ? PlainRuns(_markup) : Parse(_markup, _styles);
        _parsed = true;
    }
    return _runs;
}

const TextLayout& TextBlock::GetLayout(Render::FontLibrary& fonts, Render::SpriteLibrary* sprites) {
    if (!_laidOut) {
        _layout = Layout(Runs(), _settings, fonts, sprites);
        _laidOut = true;
        // Drawn commands hold the old layout's positions, so they go with it.
        _drawnValid = false;
    }
    return _layout;
}

void TextBlock::Draw(Render::DrawList& list, Render::DrawOrder order, const Render::Transform2D& labelToPixels,
                     Render::FontLibrary& fonts, Render::SpriteLibrary* sprites, Render::Color tint) {
    // Must come before _drawnValid is read, as a new layout clears it.
    const TextLayout& layout = GetLayout(fonts, sprites);
    const bool hasSprites = std::any_of(layout.runs.begin(), layout.runs.end(),
                                        [](const PlacedRun& run) { return run.kind == PlacedRun::Kind::Sprite; });
    if (hasSprites) {
        RichText::Draw(list, order, layout, labelToPixels, sprites, tint);
        return;
    }
    // The order is not compared, because the replay below uses the caller's.
    if (!_drawnValid || !(labelToPixels == _drawnMap) || !(tint == _drawnTint)) {
        _drawn.Clear();
        RichText::Draw(_drawn, order, layout, labelToPixels, sprites, tint);
        _drawnMap = labelToPixels;
        _drawnTint = tint;
        _drawnValid = true;
    }
    for (const Render::DrawCommand& command : _drawn.Commands()) {
        if (const auto* text = std::get_if<Render::TextDraw>(&command.item)) list.Text(order, *text);
    }
}

}  // namespace RichText
