#pragma once
// Opens a standard text tooltip over an element, made from the "Layouts/Widgets/TextTooltip" layout: placed
// on the element's root canvas (so it draws above the element's neighbours), its bottom centre `gap` units
// above the element's top centre. It closes like any tooltip (auto-closing on a press outside it, and after
// `autoClosingTime` seconds unless 0); its node stays until the caller or the scene destroys it.
//     ShowTextTooltip(loader, *button.GetComponent<UI::RectTransform>(), "Copied!", 2);
// Null when the layout does not load (logged).
#include <string>
#include <string_view>

namespace UI {
class LayoutLoader;
class RectTransform;
}  // namespace UI

namespace Tidewell {

class TextTooltip;

inline constexpr std::string_view TextTooltipLayout = "Layouts/Widgets/TextTooltip";

TextTooltip* ShowTextTooltip(UI::LayoutLoader& loader, UI::RectTransform& element, std::string message,
                             float autoClosingTime = 0, float gap = 10);

}  // namespace Tidewell
