/*
 * Finds a layout size by scanning the components on the rect's node at each call; nothing is
 * cached, so the answer reflects what the elements report at that moment. The public queries share
 * one scan and pass it the getter for the wanted size and axis.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/engine/Node.h"
#include "platform/ui/LayoutInterfaces.h"

#include <algorithm>
#include <limits>

namespace UI {

namespace {

template <class Get>
float Property(const RectTransform& rect, float fallback, Get get) {
    const Engine::Node& node = rect.GetNode();
    // Starts at the lowest int so that negative priorities can win as well.
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Engine::Component& component = node.ComponentAt(i);
        auto* element = dynamic_cast<const ILayoutElement*>(&component);
        if (element == nullptr || !component.IsActiveAndEnabled()) continue;
        const float value = get(*element);
        // Skipped before its priority counts: -1 at priority 1 leaves 30 at priority 0 in force.
        if (value < 0) continue;
        const int priority = element->LayoutPriority();
        // A higher priority replaces even a larger value: 50 at priority 0 loses to 20 at priority
        // 1.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal) return Property(rect, 0, [](const ILayoutElement& e) { return e.MinWidth(); });
    return Property(rect, 0, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, Axis axis) {
    // With a minimum of 80 and a preferred width of 50, the result is 80.
    const float min = MinSize(rect, axis);
    if (axis == Axis::Horizontal) {
        return std::max(min, Property(rect, 0, [](const ILayoutElement& e) { return e.PreferredWidth(); }));
    }
    return std::max(min, Property(rect, 0, [](const ILayoutElement& e) { return e.PreferredHeight(); }));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal) return Property(rect, 0, [](const ILayoutElement& e) { return e.FlexibleWidth(); });
    return Property(rect, 0, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

}  // namespace UI
