/*
 * Sizes its own rect one axis at a time from the minimum or preferred size that LayoutUtility
 * reports for it. It is registered with LayoutRebuilder from enable to disable. The horizontal
 * pass has to come before the vertical one, because of the two only it resets the tracker they
 * share.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/Node.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace UI {

RectTransform* ContentSizeFitter::Rect() const { return GetNode().GetComponent<RectTransform>(); }

ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(*this); }

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(*this); }

void ContentSizeFitter::OnDisable() {
    _tracker.Clear();
    LayoutRebuilder::Unregister(*this);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    _tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

// Clearing the tracker here would drop the SizeDeltaX record that the horizontal pass has just
// made.
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    RectTransform* rect = Rect();
    if (rect == nullptr) return;
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    if (fit == FitMode::Unconstrained) return;
    // Reached only past the checks above, so an unconstrained axis is never recorded as driven.
    _tracker.Add(this, *rect, axis == 0 ? DrivenProperties::SizeDeltaX : DrivenProperties::SizeDeltaY);
    const Axis which = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::MinSize(*rect, which) : LayoutUtility::PreferredSize(*rect, which);
    rect->SetSizeWithCurrentAnchors(which, size);
}

}  // namespace UI
