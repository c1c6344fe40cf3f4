/*
 * Reads back the texts a graphics object last drew, and measures rectangles so tests can check
 * placement and spacing.
 */
#include "tests/support/DrawnTexts.h"

#include "platform/render/PlaceholderNames.h"

#include <algorithm>
#include <variant>

namespace UI::Testing {

std::vector<DrawnText> DrawnTexts(Render::Graphics& graphics) {
    std::vector<DrawnText> texts;
    const auto& commands = graphics.System().LastList().Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Other kinds of command are skipped, but `i` still counts them, so it gives the text's
        // place in the whole draw order.
        if (const auto* text = std::get_if<Render::TextDraw>(&commands[i].item))
            texts.push_back({text->text, Render::PlaceholderNames::TextBox(*text, graphics.Fonts()), i});
    }
    return texts;
}

DrawnText FindText(const std::vector<DrawnText>& texts, std::string_view part) {
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [&](const DrawnText& text) { return text.text.find(part) != std::string::npos; });
    // The first match in draw order wins; without one the result is a default DrawnText.
    return found != texts.end() ? *found : DrawnText{};
}

Render::Rect ScreenRectOf(const RectTransform& rect) {
    const RectTransform::ScreenBounds bounds = rect.ScreenRect();
    return {bounds.min.x, bounds.min.y, bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y};
}

float Apart(const Render::Rect& a, const Render::Rect& b) {
    // The widest gap along either axis: 5 for boxes 5 apart sideways, 0 when they touch, negative
    // when they overlap.
    return std::max({b.x - (a.x + a.width), a.x - (b.x + b.width), b.y - (a.y + a.height), a.y - (b.y + b.height)});
}

}  // namespace UI::Testing
