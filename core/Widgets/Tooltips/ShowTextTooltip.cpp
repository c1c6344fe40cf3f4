/*
 * Makes a tooltip from its layout, places it, gives it its message and opens it, in that order.
 * All placement happens in the local space of the parent node, which is the root canvas, or the
 * element itself when it has no canvas. Either failure is logged and gives null.
 */
#include "core/Widgets/Tooltips/ShowTextTooltip.h"

#include "core/Widgets/Tooltips/TextTooltip.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

TextTooltip* ShowTextTooltip(UI::LayoutLoader& loader, UI::RectTransform& element, std::string message,
                             float autoClosingTime, float gap) {
    UI::Canvas* canvas = element.GetCanvas();
    Engine::Node& parent = canvas != nullptr ? canvas->RootCanvas()->GetNode() : element.GetNode();
    UI::LayoutResult made = loader.Instantiate(TextTooltipLayout, parent);
    if (!made) {
        Engine::Log::Error("Tooltip not shown: {0}", made.Error());
        return nullptr;
    }
    auto* tooltip = made.RootComponent<TextTooltip>();
    if (tooltip == nullptr) {
        Engine::Log::Error("Tooltip not shown: {0} has no TextTooltip at its root", TextTooltipLayout);
        // The layout is already in the scene at this point, so returning without destroying it
        // would leave a stray node under the parent.
        Engine::Destroy(*made.Root());
        return nullptr;
    }
    UI::RectTransform& rect = UI::RectTransform::Ensure(*made.Root());
    UI::RectTransform& parentRect = UI::RectTransform::Ensure(parent);
    const UI::LocalRect target = element.Rect();
    const Render::Vector2 top = parentRect.FromLocalOf(element, {target.Center().x, target.YMax()});
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0});
    // The anchors sit at the parent's centre, so the position is measured from there: a top of
    // (100, 250), a parent centre of (0, 50) and a gap of 10 give (100, 210).
    rect.SetAnchoredPosition(top - parentRect.Rect().Center() + Render::Vector2{0, gap});
    tooltip->Initialize(std::move(message));
    tooltip->ToggleState(autoClosingTime);
    return tooltip;
}

}  // namespace Tidewell
