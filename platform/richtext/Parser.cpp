/*
 * Turns markup into a flat list of runs that each carry their full style. Process scans characters
 * into a text buffer and hands bracketed tags to Tag, which changes the style state or adds a
 * sprite. The buffer must be flushed before the state changes, since a run takes its style from
 * the state at the moment of flushing. Named styles feed their opening and closing markup back
 * through Process one level deeper. Tags that are not understood stay in the text as written.
 */
#include "platform/richtext/Parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace RichText {

namespace {

// Styles can name styles; this deep and no further.
constexpr int MaxStyleDepth = 8;

// The cast to unsigned char matters: tolower is undefined for negative values, which UTF-8 bytes
// can be where char is signed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Removes one pair of matching quotes after trimming. Spaces inside the quotes stay, and a lone or
// mismatched quote is left as it is.
std::string_view Unquote(std::string_view text) {
    text = Trim(text);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

// The whole text must be a number, so "12abc" gives nothing rather than 12. from_chars ignores the
// locale, so the decimal sign is a point everywhere.
std::optional<float> Number(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Relative sizes are stored as a factor of the label's font size: "50%" is 0.5 and "1.5em" is 1.5,
// while "24" and "24px" are absolute. Negative sizes are refused, and units must be lower case.
std::optional<Size> ReadSize(std::string_view text) {
    text = Unquote(text);
    if (text.ends_with('%')) {
        if (auto value = Number(text.substr(0, text.size() - 1)); value && *value >= 0) return Size{*value / 100, true};
        return std::nullopt;
    }
    if (text.ends_with("em")) {
        if (auto value = Number(text.substr(0, text.size() - 2)); value && *value >= 0) return Size{*value, true};
        return std::nullopt;
    }
    if (text.ends_with("px")) text.remove_suffix(2);
    if (auto value = Number(text); value && *value >= 0) return Size{*value, false};
    return std::nullopt;
}

// Unlike sizes, positions may be negative. "25%" becomes a fraction of 0.25, which the layout
// multiplies by the box width.
std::optional<Position> ReadPosition(std::string_view text) {
    text = Unquote(text);
    if (text.ends_with('%')) {
        if (auto value = Number(text.substr(0, text.size() - 1))) return Position{*value / 100, true};
        return std::nullopt;
    }
    if (text.ends_with("px")) text.remove_suffix(2);
    if (auto value = Number(text)) return Position{*value, false};
    return std::nullopt;
}

// Takes '#' and two characters read as hexadecimal: "#80" is 128 / 255, about 0.5.
std::optional<float> ReadAlpha(std::string_view text) {
    text = Unquote(text);
    if (text.size() != 3 || text[0] != '#') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 3, value, 16);
    if (error != std::errc() || end != text.data() + 3) return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

// Justified and flush text is accepted but set to the left.
std::optional<Render::TextAlign> ReadAlign(std::string_view text) {
    const std::string value = Lower(Unquote(text));
    if (value == "left" || value == "justified" || value == "flush") return Render::TextAlign::Left;
    if (value == "center" || value == "centre") return Render::TextAlign::Center;
    if (value == "right") return Render::TextAlign::Right;
    return std::nullopt;
}

// `name=value` or `name="value"` among space-separated attributes.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view name) {
    std::size_t at = 0;
    while (at < attributes.size()) {
        while (at < attributes.size() && std::isspace(static_cast<unsigned char>(attributes[at]))) ++at;
        const std::size_t keyStart = at;
        while (at < attributes.size() && attributes[at] != '=' &&
               !std::isspace(static_cast<unsigned char>(attributes[at])))
            ++at;
        const std::string_view key = attributes.substr(keyStart, at - keyStart);
        if (at >= attributes.size() || attributes[at] != '=') {
            // An empty key here means the attributes are used up; a word without '=' directly
            // behind it is skipped.
            if (key.empty()) break;
            continue;
        }
        ++at;
        std::size_t valueStart = at;
        if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
            const char quote = attributes[at];
            const std::size_t close = attributes.find(quote, at + 1);
            // With no closing quote the end of the value is unknown, so the search gives up.
            if (close == std::string_view::npos) return std::nullopt;
            at = close + 1;
        } else {
            while (at < attributes.size() && !std::isspace(static_cast<unsigned char>(attributes[at]))) ++at;
        }
        // Only the key is lowered, so callers pass the name in lower case. The result is a view
        // into the markup, not a copy.
        if (Lower(key) == name) return Unquote(attributes.substr(valueStart, at - valueStart));
    }
    return std::nullopt;
}

// Holds the style state while the markup is read. Colours, sizes and alignments are stacks, so
// closing a tag brings back the value around it; alpha and position are single values.
class Builder {
public:
    explicit Builder(const StyleTable* styles) : _styles(styles) {}

    // Calls itself through Tag and Close for style markup, with the same buffer and stacks, so a
    // style's opening can leave a colour in force for the text after it. The depth tells which
    // level a style tag belongs to.
    void Process(std::string_view markup, int depth) {
        std::size_t at = 0;
        while (at < markup.size()) {
            const char c = markup[at];
            if (c == '\n') {
                // A real newline and the two characters backslash and n both break the line.
                // Carriage returns are dropped, so "\r\n" gives one break.
                LineBreak();
                ++at;
            } else if (c == '\\' && at + 1 < markup.size() && markup[at + 1] == 'n') {
                LineBreak();
                at += 2;
            } else if (c == '\r') {
                ++at;
            } else if (c == '<') {
                const std::size_t close = markup.find('>', at + 1);
                const std::size_t reopen = markup.find('<', at + 1);
                // A '<' that meets another '<' before any '>' is plain text: in "a < b <size=20>"
                // the first one is kept and the second starts a tag.
                if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close)) {
                    _text.push_back(c);
                    ++at;
                    continue;
                }
                const std::string_view tag = markup.substr(at, close - at + 1);
                // Refused tags are appended before any flush has happened, so the text around them
                // stays in one run.
                if (!Tag(tag.substr(1, tag.size() - 2), depth)) _text.append(tag);
                at = close + 1;
            } else {
                _text.push_back(c);
                ++at;
            }
        }
    }

    std::vector<Run> Finish() {
        Flush();
        return std::move(_runs);
    }

private:
    // True when the tag was understood (and applied).
    bool Tag(std::string_view body, int depth) {
        body = Trim(body);
        if (body.empty()) return false;
        if (body.front() == '/') {
            const std::string name = Lower(Trim(body.substr(1)));
            return Close(name, depth);
        }
        std::size_t nameEnd = 0;
        // The name ends at '=' or a space, so "color=red" gives a value, while "sprite name=x"
        // leaves attributes in rest.
        while (nameEnd < body.size() && body[nameEnd] != '=' &&
               !std::isspace(static_cast<unsigned char>(body[nameEnd])))
            ++nameEnd;
        const std::string name = Lower(body.substr(0, nameEnd));
        const std::string_view rest = body.substr(nameEnd);
        const bool hasValue = !rest.empty() && rest.front() == '=';
        const std::string_view value = hasValue ? rest.substr(1) : std::string_view{};

        if (name == "color" && hasValue) {
            auto color = Render::Color::Parse(Unquote(value));
            // The value is checked before anything changes, so a bad one leaves the state alone
            // and the tag shows as text.
            if (!color) return false;
            Change([&] { _colors.push_back(*color); });
            return true;
        }
        if (name == "alpha" && hasValue) {
            auto alpha = ReadAlpha(value);
            if (!alpha) return false;
            Change([&] { _alpha = *alpha; });
            return true;
        }
        if (name == "size" && hasValue) {
            auto size = ReadSize(value);
            if (!size) return false;
            Change([&] { _sizes.push_back(*size); });
            return true;
        }
        if (name == "pos" && hasValue) {
            auto position = ReadPosition(value);
            if (!position) return false;
            // Earlier text is flushed before the new position is stored, or it would be placed
            // there itself.
            Flush();
            _position = *position;
            return true;
        }
        if (name == "align" && hasValue) {
            auto align = ReadAlign(value);
            if (!align) return false;
            Change([&] { _aligns.push_back(*align); });
            return true;
        }
        // Takes the picture from a name attribute; the form with '=' after the tag name is not
        // accepted and stays text.
        if (name == "sprite" && !hasValue) {
            auto sprite = Attribute(rest, "name");
            if (!sprite || sprite->empty()) return false;
            Flush();
            Run run = Current(Run::Kind::Sprite);
            run.sprite = std::string(*sprite);
            _runs.push_back(std::move(run));
            // The sprite has used the position, so what follows continues behind it.
            _position.reset();
            return true;
        }
        if (name == "style" && hasValue) {
            // A style that names itself stops here: at depth 8 the lookup is skipped and the style
            // counts as unknown.
            const Style* style = _styles != nullptr && depth < MaxStyleDepth ? _styles->Find(Unquote(value)) : nullptr;
            // Unknown styles are recorded too, with a null pointer, so that their closing tag does
            // not close an outer style.
            _openStyles.push_back({style, depth});
            // Pushed before its opening runs, and at the outer depth, so a closing tag inside that
            // opening cannot match this entry.
            if (style != nullptr) Process(style->opening, depth + 1);
            return true;
        }
        return false;
    }

    // Returns false for names it does not know, which leaves the tag in the text. A known name
    // with nothing open is swallowed without effect.
    bool Close(const std::string& name, int depth) {
        if (name == "color") return Pop(_colors);
        if (name == "size") return Pop(_sizes);
        if (name == "align") return Pop(_aligns);
        if (name == "style") {
            // The latest style opened at this level: those a style's own markup opens, its markup closes.
            auto open = std::find_if(_openStyles.rbegin(), _openStyles.rend(),
                                     [&](const OpenStyle& entry) { return entry.depth == depth; });
            if (open != _openStyles.rend()) {
                // Copied out because the entry is erased before the closing markup runs, and that
                // markup may change the list again.
                const Style* style = open->style;
                // A reverse iterator's base() points one element further on, so stepping once more
                // reaches the entry itself.
                _openStyles.erase(std::next(open).base());
                if (style != nullptr) Process(style->closing, depth + 1);
            }
            return true;
        }
        return false;
    }

    template <class T>
    bool Pop(std::vector<T>& stack) {
        // With nothing to pop there is no flush either, so a stray closing tag does not split the
        // text.
        if (!stack.empty()) Change([&] { stack.pop_back(); });
        return true;
    }

    template <class F>
    void Change(F&& change) {
        // Text gathered so far must leave with the old style. Reversing the two calls would give
        // it the new one.
        Flush();
        change();
    }

    // Copies the innermost value of each stack; fields with nothing open keep the defaults of Run,
    // which leaves the choice to the layout settings.
    Run Current(Run::Kind kind) const {
        Run run;
        run.kind = kind;
        if (!_colors.empty()) run.color = _colors.back();
        run.alpha = _alpha;
        if (!_sizes.empty()) run.size = _sizes.back();
        if (!_aligns.empty()) run.align = _aligns.back();
        // A line break does not take the position, so one set just before a break applies to the
        // first text or sprite after it.
        if (kind != Run::Kind::LineBreak) run.position = _position;
        return run;
    }

    void Flush() {
        // Returning before the position is reset lets it wait for the next text, however many tags
        // come between.
        if (_text.empty()) return;
        Run run = Current(Run::Kind::Text);
        run.text = std::move(_text);
        // A moved-from string has no guaranteed content, so it is emptied explicitly.
        _text.clear();
        _position.reset();
        // Tags that changed nothing leave two runs alike: keep them one.
        if (!_runs.empty() && !run.position) {
            // Text with a position stays separate, as joining it would lose the jump. A sprite or
            // line break in between also prevents joining.
            Run& last = _runs.back();
            if (last.kind == Run::Kind::Text && last.color == run.color && last.alpha == run.alpha &&
                last.size == run.size && last.align == run.align) {
                last.text += run.text;
                return;
            }
        }
        _runs.push_back(std::move(run));
    }

    void LineBreak() {
        Flush();
        _runs.push_back(Current(Run::Kind::LineBreak));
    }

    // May be null; each named style then counts as unknown.
    const StyleTable* _styles;
    std::vector<Run> _runs;
    std::string _text;
    std::vector<Render::Color> _colors;
    std::vector<Size> _sizes;
    std::vector<Render::TextAlign> _aligns;
    // A style awaiting its closing tag, with the Process level that opened it.
    struct OpenStyle {
        const Style* style;
        int depth;
    };
    std::vector<OpenStyle> _openStyles;
    // The latest alpha, which stays in force until another alpha tag; closing a colour does not
    // reset it.
    std::optional<float> _alpha;
    std::optional<Position> _position;
};

}  // namespace

// Tags still open at the end need no closing: their style is already in the runs, and the closing
// markup of open styles is not run.
std::vector<Run> Parse(std::string_view markup, const StyleTable* styles) {
    Builder builder(styles);
    builder.Process(markup, 0);
    return builder.Finish();
}

// Sprites add nothing to the result, so the text on either side of one joins directly.
std::string PlainText(const std::vector<Run>& runs) {
    std::string text;
    for (const Run& run : runs) {
        if (run.kind == Run::Kind::Text) text += run.text;
        else if (run.kind == Run::Kind::LineBreak) text += '\n';
    }
    return text;
}

}  // namespace RichText
