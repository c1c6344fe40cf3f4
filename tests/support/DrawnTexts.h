#pragma once
// The texts of the last frame a render system built, read back from its list: each run's text and the target
// pixels it covers (measured as Render::PlaceholderNames measures them), in drawing order. For tests that ask
// whether two texts, or a text and a picture, stand apart on screen.
//     auto texts = UI::Testing::DrawnTexts(graphics);
//     EXPECT_GE(UI::Testing::Apart(Find(texts, "stars").box, Find(texts, "10/10").box), 12);
#include "platform/render/Graphics.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Testing {

struct DrawnText {
    std::string text;
    Render::Rect box;
    std::size_t index = 0;  // its place in the frame's list
};

std::vector<DrawnText> DrawnTexts(Render::Graphics& graphics);
// The first text that contains `part`; an empty text and box when none does.
DrawnText FindText(const std::vector<DrawnText>& texts, std::string_view part);
Render::Rect ScreenRectOf(const RectTransform& rect);
// The free pixels between two boxes along the axis that parts them most; negative when they overlap.
float Apart(const Render::Rect& a, const Render::Rect& b);

}  // namespace UI::Testing
