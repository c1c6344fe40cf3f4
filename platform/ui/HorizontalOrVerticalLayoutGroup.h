#pragma once
// The base of the row and column groups (HorizontalLayoutGroup, VerticalLayoutGroup): children in a
// row or a column with `spacing` between them. Along the main axis each child takes
// its preferred size (its min when space is short, plus a share of the surplus by its flexible size);
// across, it fills the inner size when flexible, else its preferred size. Where the group does not
// control a size (childControlWidth/Height off) the child's own size stands and only its position
// is set; childForceExpand makes every child flexible on that axis.
// Settings (layout data): padding, childAlignment, spacing, childControlWidth, childControlHeight,
// childForceExpandWidth, childForceExpandHeight (all four true by default).
#include "platform/ui/LayoutGroup.h"

namespace UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) { _childControlWidth = control; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) { _childControlHeight = control; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { _childForceExpandWidth = expand; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { _childForceExpandHeight = expand; }

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("spacing", _spacing);
        v("childControlWidth", _childControlWidth);
        v("childControlHeight", _childControlHeight);
        v("childForceExpandWidth", _childForceExpandWidth);
        v("childForceExpandHeight", _childForceExpandHeight);
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

}  // namespace UI
