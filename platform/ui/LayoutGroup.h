#pragma once
// The base of the layout groups: arranges the node's active children that have a rect transform
// and do not ignore layout, in sibling order, inside the node's rect less the padding, placed by the
// child alignment. As a layout element it reports the sizes its children need. Children's anchors,
// positions (and, where the group controls them, sizes) are driven while it is enabled.
// Settings (layout data): padding, childAlignment.
#include "platform/engine/Component.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/DrivenTracker.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Padding.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace UI {

class LayoutGroup : public Engine::Component, public ILayoutElement, public ILayoutController {
public:
    ~LayoutGroup() override;

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { _childAlignment = alignment; }

    // Collects the children; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    template <class V>
    void Fields(V& v) {
        v("padding", _padding);
        v("childAlignment", _childAlignment);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    RectTransform& Self() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    // 0, 0.5 or 1 along an axis (0 is left or top).
    float AlignmentOnAxis(int axis) const;
    // Where content of that size (without padding) starts along an axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Pins a child at `position` from the left (axis 0) or top (axis 1) edge, with or without a size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position);
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    DrivenTracker _tracker;

private:
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

}  // namespace UI
