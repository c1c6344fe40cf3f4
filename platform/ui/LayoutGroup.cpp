/*
 * Holds what the concrete layout groups share: collecting the children to arrange, storing the
 * totals per axis, and placing a child along an axis. A pass starts with
 * CalculateLayoutInputHorizontal, which rebuilds the child list that subclasses then total and
 * position. Arrays and parameters named axis use 0 for horizontal and 1 for vertical. The tracker
 * records which child properties the group drives, and is emptied at the start of a pass and on
 * disable.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Node.h"
#include "platform/ui/LayoutRebuilder.h"

namespace UI {

LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unregister(*this); }

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(*this); }

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
    _tracker.Clear();
}

RectTransform& LayoutGroup::Self() const { return RectTransform::Ensure(GetNode()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers gathered afresh in each pass, so it should not be relied on
    // after children have been removed.
    _rectChildren.clear();
    const Engine::Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node& child = node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        bool ignored = false;
        for (std::size_t c = 0; c < child.ComponentCount() && !ignored; ++c) {
            Engine::Component& component = child.ComponentAt(c);
            auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(&component);
            // One active, enabled component that asks to be ignored is enough, and the loop stops
            // there. A disabled one has no say.
            ignored = ignorer != nullptr && component.IsActiveAndEnabled() && ignorer->IgnoreLayout();
        }
        if (!ignored) _rectChildren.push_back(rect);
    }
    // Drops the records of the last pass, so a child that has left the group is no longer marked
    // as driven; SetChildAlongAxis adds the current ones again.
    _tracker.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFraction(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const LocalRect rect = Self().Rect();
    const float available = axis == 0 ? rect.width : rect.height;
    // With a width of 200, paddings of 10 left and 30 right and content of 100, the surplus is 60,
    // and centred content starts at 10 + 30 = 40. Content that is too large gives a negative
    // surplus, so centred or far-aligned content can start before the padding.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // The child keeps its own size delta, so that property is not listed as driven, unlike in the
    // overload that takes a size.
    const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    _tracker.Add(
        this, child,
        axis == 0 ? DrivenProperties::AnchoredPositionX | DrivenProperties::AnchorMinX | DrivenProperties::AnchorMaxX
                  : DrivenProperties::AnchoredPositionY | DrivenProperties::AnchorMinY | DrivenProperties::AnchorMaxY);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    _tracker.Add(this, child,
                 axis == 0 ? DrivenProperties::AnchoredPositionX | DrivenProperties::AnchorMinX |
                                 DrivenProperties::AnchorMaxX | DrivenProperties::SizeDeltaX
                           : DrivenProperties::AnchoredPositionY | DrivenProperties::AnchorMinY |
                                 DrivenProperties::AnchorMaxY | DrivenProperties::SizeDeltaY);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, position, size);
}

}  // namespace UI
