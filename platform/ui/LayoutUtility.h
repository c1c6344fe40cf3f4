#pragma once
// The layout sizes of an element, read from the ILayoutElement components on its node (enabled
// ones): per size the highest priority that sets it (>= 0) wins, among equals the largest. Preferred
// is at least min; flexible is 0 when none sets it.
#include "platform/ui/RectTransform.h"

namespace UI {

class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, Axis axis);
    static float PreferredSize(const RectTransform& rect, Axis axis);
    static float FlexibleSize(const RectTransform& rect, Axis axis);
};

}  // namespace UI
