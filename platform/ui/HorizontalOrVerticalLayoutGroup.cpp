/*
 * Sizes and places children in a row or a column, with one code path for both axes. CalcAlongAxis
 * sums or maximises what ChildSizes reports and stores the totals, and SetChildrenAlongAxis reads
 * those totals back to divide the real size. The totals for an axis must therefore be calculated
 * before its children are set, and both steps must use the same ChildSizes rules.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/LayoutUtility.h"

#include <algorithm>

namespace UI {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    if (!control) {
        // An uncontrolled child asks for exactly its present size, as both minimum and preferred,
        // so it does not shrink with the group.
        min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        const Axis which = axis == 0 ? Axis::Horizontal : Axis::Vertical;
        min = LayoutUtility::MinSize(child, which);
        preferred = LayoutUtility::PreferredSize(child, which);
        flexible = LayoutUtility::FlexibleSize(child, which);
    }
    // Raises the weight to at least 1 but keeps larger ones, so a child with 2 still gets twice
    // the share of a child with 0.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const auto padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the children: a column (isVertical) on axis 0, or a row on
    // axis 1.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across, the children lie side by side in the same space, so the largest one decides.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, one too many: three children of 50 with spacing
    // 10 sum to 180 and need 170. An empty group has none to take back.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const LocalRect rect = Self().Rect();
    const float size = axis == 0 ? rect.width : rect.height;
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    const float innerSize = size - padding;

    if (alongOtherAxis) {
        for (RectTransform* child : RectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, min, preferred, flexible);
            // Example with an inner size of 200, minimum 20 and preferred 80: the child gets 80,
            // or 200 when flexible. With an inner size of 10 it keeps its 20 and overflows.
            const float required =
                std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? GetPadding().left : GetPadding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            // Nobody takes the surplus, so the whole block is moved by the alignment. The padding
            // comes off because StartOffset is given the content's size alone.
            position = StartOffset(axis, TotalPreferred(axis) - padding);
        } else if (TotalFlexible(axis) > 0) {
            // Surplus per unit of flexible size: a surplus of 100 over weights 1 and 3 gives 25
            // per unit, so 25 and 75.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis)) {
        // Tells how far the children grow from minimum to preferred: totals of 100 and 200 in a
        // size of 150 give 0.5, and a child of 20 to 60 gets 40. The check above avoids dividing
        // by zero when the totals are equal.
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep to the
        // same slots.
        position += childSize + _spacing;
    }
}
}  // namespace UI
