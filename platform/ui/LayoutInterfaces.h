#pragma once
// The layout system's roles, taken by components:
// - ILayoutElement: sizes a layout group asks of its children (and a fitter of its own node): min,
//   preferred and flexible per axis, with a priority (the highest priority that sets a value wins;
//   among equals the largest value). A negative value means "not set". CalculateLayoutInput* run
//   bottom-up before the sizes are read (a group totals its children there).
// - ILayoutController: sets rects, horizontally then vertically, top-down. ILayoutSelfController
//   marks one that sizes its own node (a fitter); on a node, self-controllers run first.
// - ILayoutIgnorer: a child that layout groups leave alone.
// A canvas runs every enabled layout controller below it each time it lays out (see Canvas.h), and
// LayoutRebuilder does it at once for a subtree.
namespace UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace UI
