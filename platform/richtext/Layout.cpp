/*
 * Places runs in two passes. Add feeds runs through a pen that moves right along the current line:
 * text gathers in a pending piece, which becomes an item when the run changes, the pen jumps, a
 * sprite arrives or the line ends. FinishLine closes a line with x positions only. Finish closes
 * the last line and calls Place, which can then align lines against the widest one, set baselines
 * and stack the lines downwards. Work is in label units; only font queries use pixels.
 */
#include "platform/richtext/Layout.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <optional>

namespace RichText {

namespace {

// A wrapped word may overhang this much (rounding of measured widths).
constexpr float Slack = 0.01f;

// Only these two characters are places to wrap; a non-breaking space in UTF-8 stays part of its
// word.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Skips UTF-8 continuation bytes (10xxxxxx), so a word is not cut inside a character: from the
// start of a two-byte "é" it returns 2. Needs at < text.size().
std::size_t NextCodePoint(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// Builds one layout and is then spent, since Finish moves the result out.
class Layouter {
public:
    // Settings and fonts are kept by reference and must outlive this object. A pixelScale of zero
    // or less becomes 1, because measured values are divided by it.
    Layouter(const LayoutSettings& settings, Render::FontLibrary& fonts, Render::SpriteLibrary* sprites)
        : _settings(settings), _fonts(fonts), _sprites(sprites),
          _scale(settings.pixelScale > 0 ? settings.pixelScale : 1) {}

    void Add(const Run& run) {
        switch (run.kind) {
            case Run::Kind::LineBreak:
                FinishLine(false);
                return;
            case Run::Kind::Text:
                if (run.position) MoveTo(*run.position);
                AddText(run);
                return;
            case Run::Kind::Sprite:
                if (run.position) MoveTo(*run.position);
                AddSprite(run);
                return;
        }
    }

    // The last line has no break after it, so it is closed here. Empty input therefore still
    // yields one empty line, with the height of the label font.
    TextLayout Finish() {
        FinishLine(false);
        Place();
        return std::move(_layout);
    }

private:
    // A placed run with the metrics and alignment that Place needs but the finished layout does
    // not carry.
    struct Item {
        PlacedRun run;
        float descent;
        float lineHeight;
        std::optional<Render::TextAlign> align;
    };
    struct Line {
        std::vector<Item> items;
        float right = 0;
    };

    // Relative sizes refer to the label's font size, not to an enclosing size: 0.5 in a label of
    // 36 is 18 at any nesting.
    float SizeOf(const Run& run) const {
        return run.size.relative ? _settings.fontSize * run.size.value : run.size.value;
    }
    // Fonts are asked in pixels and answers are divided back: at scale 2 a size of 36 asks for 72,
    // and a measured 100 pixels become 50 units.
    int PixelSize(float size) const { return Render::FontLibrary::ClampSize(size * _scale); }
    float Measure(std::string_view text, float size) { return _fonts.Width(text, PixelSize(size)) / _scale; }
    Render::FontLibrary::Metrics MetricsOf(float size) {
        auto metrics = _fonts.GetMetrics(PixelSize(size));
        return {metrics.ascent / _scale, metrics.descent / _scale, metrics.lineHeight / _scale};
    }
    bool Wrapping() const { return _settings.wordWrap && _settings.width > 0; }
    // Counts text still waiting in _piece. Wrapping asks this first, so something too wide for an
    // empty line is placed there instead of leaving that line blank.
    bool LineHasContent() const { return !_line.items.empty() || !_piece.empty(); }

    // The run's colour replaces the label's red, green and blue, but alphas multiply: label 0.5,
    // run colour 0.5 and run alpha 0.5 give 0.125.
    Render::Color ColorOf(const Run& run) const {
        Render::Color color = _settings.color;
        if (run.color) color = {run.color->r, run.color->g, run.color->b, color.a * run.color->a};
        if (run.alpha) color.a *= *run.alpha;
        return color;
    }

    // The pending piece is flushed first because its width runs on from its own start. A fraction
    // of 0.25 in a width of 200 puts the pen at 50; moving left over earlier items is allowed.
    void MoveTo(const Position& position) {
        FlushPiece();
        _pen = position.fraction ? position.value * _settings.width : position.value;
    }

    // Runs are told apart by address, so the caller's runs must stay in place until the line is
    // finished.
    void StartPiece(const Run& run) {
        if (_pieceRun == &run) return;
        FlushPiece();
        _pieceRun = &run;
    }

    void AddText(const Run& run) {
        const float size = SizeOf(run);
        const std::string_view text = run.text;
        if (!Wrapping()) {
            StartPiece(run);
            if (_piece.empty()) _pieceStart = _pen;
            _piece += text;
            // Measures the whole piece again instead of adding up parts, so the pen agrees with
            // the width FlushPiece records for the same string.
            _pen = _pieceStart + Measure(_piece, size);
            return;
        }
        std::size_t at = 0;
        while (at < text.size()) {
            // Splits the text into alternating tokens of spaces and non-spaces; the latter are the
            // words that may wrap.
            const bool space = IsSpace(text[at]);
            std::size_t end = at;
            while (end < text.size() && IsSpace(text[end]) == space) ++end;
            const std::string_view token = text.substr(at, end - at);
            at = end;
            if (space) {
                if (_wrapped && !LineHasContent()) continue;  // no spaces where a line wrapped
                // Spaces are added without a width check. If they cross the edge, the next word
                // wraps and FinishLine trims them.
                Append(run, token, size);
                continue;
            }
            float width = Measure(token, size);
            if (_pen + width > _settings.width + Slack && LineHasContent()) {
                FinishLine(true);
                width = Measure(token, size);
            }
            // Still too wide for a full line, so moving it to a new line would not help.
            if (width > _settings.width + Slack) {
                BreakWord(run, token, size);
                continue;
            }
            Append(run, token, size);
        }
    }

    // A word wider than a whole line: as many characters as fit on each line.
    void BreakWord(const Run& run, std::string_view word, float size) {
        while (!word.empty()) {
            // One character is taken even if it does not fit; otherwise a very narrow box would
            // loop forever.
            std::size_t fits = NextCodePoint(word, 0);
            for (std::size_t next = fits; next < word.size();) {
                const std::size_t after = NextCodePoint(word, next);
                if (_pen + Measure(word.substr(0, after), size) > _settings.width + Slack) break;
                fits = next = after;
            }
            Append(run, word.substr(0, fits), size);
            word.remove_prefix(fits);
            // No break after the last part, so following text continues on the same line.
            if (!word.empty()) FinishLine(true);
        }
    }

    void Append(const Run& run, std::string_view token, float size) {
        StartPiece(run);
        if (_piece.empty()) _pieceStart = _pen;
        _piece += token;
        _pen = _pieceStart + Measure(_piece, size);
    }

    void FlushPiece() {
        // Without text there is nothing to place, but the run pointer is still cleared so that the
        // next StartPiece starts afresh.
        if (_pieceRun == nullptr || _piece.empty()) {
            _pieceRun = nullptr;
            _piece.clear();
            return;
        }
        const Run& run = *_pieceRun;
        const float size = SizeOf(run);
        const auto metrics = MetricsOf(size);
        Item item;
        item.run.kind = PlacedRun::Kind::Text;
        item.run.text = std::move(_piece);
        // Only x is known here; y stays 0 until Place has the ascent of the whole line.
        item.run.position = {_pieceStart, 0};
        item.run.size = {Measure(item.run.text, size), metrics.ascent + metrics.descent};
        item.run.fontSize = size;
        item.run.ascent = metrics.ascent;
        item.run.color = ColorOf(run);
        item.descent = metrics.descent;
        item.lineHeight = metrics.lineHeight;
        item.align = run.align;
        _line.items.push_back(std::move(item));
        _piece.clear();
        _pieceRun = nullptr;
    }

    void AddSprite(const Run& run) {
        FlushPiece();
        const float height = SizeOf(run);
        float width = height;
        if (_sprites != nullptr) {
            const Render::Vector2 pixels = _sprites->Get(run.sprite)->PixelSize();
            // Keeps the aspect: a 64 by 32 picture at height 20 is 40 wide. Without a library or a
            // picture height it stays square.
            if (pixels.y > 0) width = height * pixels.x / pixels.y;
        }
        if (Wrapping() && _pen + width > _settings.width + Slack && LineHasContent()) FinishLine(true);
        const auto metrics = MetricsOf(height);
        Item item;
        item.run.kind = PlacedRun::Kind::Sprite;
        item.run.sprite = run.sprite;
        item.run.position = {_pen, 0};
        item.run.size = {width, height};
        item.run.fontSize = height;
        // Stands on the baseline, reaching a little below it as letters do.
        item.run.ascent = height - metrics.descent * 0.5f;
        // White keeps the picture's own colours; the label's alpha and the run's alpha still fade
        // it.
        item.run.color = Render::Color::White().WithAlpha(_settings.color.a * run.alpha.value_or(1.0f));
        item.descent = metrics.descent * 0.5f;
        item.lineHeight = metrics.lineHeight;
        item.align = run.align;
        _line.items.push_back(std::move(item));
        _pen += width;
    }

    // Flushing comes first so that the pending text belongs to this line. The flag is remembered
    // for the next line: after a wrap its leading spaces are dropped, after a real break they are
    // kept.
    void FinishLine(bool wrapped) {
        FlushPiece();
        if (wrapped && !_line.items.empty()) {
            // The spaces a line wraps at do not count.
            Item& last = _line.items.back();
            if (last.run.kind == PlacedRun::Kind::Text) {
                std::string& text = last.run.text;
                while (!text.empty() && IsSpace(text.back())) text.pop_back();
                if (text.empty()) _line.items.pop_back();
                else last.run.size.x = Measure(text, last.run.fontSize);
            }
        }
        float right = 0;
        // The last item need not reach furthest right, since a position may have moved the pen
        // back.
        for (const Item& item : _line.items) right = std::max(right, item.run.position.x + item.run.size.x);
        _line.right = right;
        _lines.push_back(std::move(_line));
        _line = Line{};
        _pen = 0;
        _wrapped = wrapped;
    }

    void Place() {
        const auto base = MetricsOf(_settings.fontSize);
        float widest = 0;
        for (const Line& line : _lines) widest = std::max(widest, line.right);
        // Without a width, lines align against the widest one, which itself does not shift.
        const float boxWidth = _settings.width > 0 ? _settings.width : widest;
        float top = 0;
        for (std::size_t index = 0; index < _lines.size(); ++index) {
            Line& line = _lines[index];
            float ascent = 0, descent = 0, lineHeight = 0;
            for (const Item& item : line.items) {
                ascent = std::max(ascent, item.run.ascent);
                descent = std::max(descent, item.descent);
                lineHeight = std::max(lineHeight, item.lineHeight);
            }
            // A blank line takes the label font's metrics, so two breaks in a row leave a visible
            // gap.
            if (line.items.empty()) {
                ascent = base.ascent;
                descent = base.descent;
                lineHeight = base.lineHeight;
            }
            // Tall glyph boxes can exceed the font's line height, so the larger counts, then
            // spacing applies: 40 at 1.5 gives 60.
            lineHeight = std::max(lineHeight, ascent + descent) * _settings.lineSpacing;

            Render::TextAlign align = _settings.align;
            if (!line.items.empty() && line.items.front().align) align = *line.items.front().align;
            const float k = align == Render::TextAlign::Left ? 0.0f : align == Render::TextAlign::Center ? 0.5f : 1.0f;
            // In a box of 200, a line ending at 120 shifts by 0, 40 or 80. An overlong line gives
            // a negative shift when centred or right-aligned.
            const float shift = (boxWidth - line.right) * k;
            for (Item& item : line.items) {
                // Lines up baselines: with a line ascent of 30, a run of ascent 20 starts 10 below
                // the line's top.
                item.run.position = {item.run.position.x + shift, top + ascent - item.run.ascent};
                item.run.line = static_cast<int>(index);
                _layout.runs.push_back(std::move(item.run));
            }
            _layout.lines.push_back({top, lineHeight, ascent, line.right + shift});
            _layout.size.x = std::max(_layout.size.x, line.right + shift);
            top += lineHeight;
        }
        _layout.size.y = top;
        if (_settings.height > 0 && _settings.vertical != VerticalAlign::Top) {
            // A block of 60 in a height of 100 moves down by 20 or 40. A taller block gets a
            // negative offset and rises above the box.
            const float offset = (_settings.height - top) * (_settings.vertical == VerticalAlign::Middle ? 0.5f : 1.0f);
            for (PlacedRun& run : _layout.runs) run.position.y += offset;
            for (LineBox& line : _layout.lines) line.top += offset;
        }
    }

    const LayoutSettings& _settings;
    Render::FontLibrary& _fonts;
    Render::SpriteLibrary* _sprites;
    float _scale;
    std::vector<Line> _lines;
    Line _line;
    float _pen = 0;
    // Whether the current line began by wrapping rather than at a break or the start.
    bool _wrapped = false;
    const Run* _pieceRun = nullptr;
    std::string _piece;
    // Pen position where _piece began; the pen is recomputed from it as the piece grows.
    float _pieceStart = 0;
    TextLayout _layout;
};

}  // namespace

// The runs are read in place and copied into the result as needed, so they have to live only until
// this returns.
TextLayout Layout(const std::vector<Run>& runs, const LayoutSettings& settings, Render::FontLibrary& fonts,
                  Render::SpriteLibrary* sprites) {
    Layouter layouter(settings, fonts, sprites);
    for (const Run& run : runs) layouter.Add(run);
    return layouter.Finish();
}

}  // namespace RichText
