#pragma once
// Sizes its own rect to the layout size of what is on its node (a layout group's totals, a label's
// text, an image's sprite) along each axis it fits: MinSize or PreferredSize; Unconstrained leaves
// that axis alone. The size is set keeping the anchors. Its driven size delta is recorded in a
// tracker that it clears at the start of each horizontal pass and when disabled.
// A subclass can do more after the base has sized the rect (override SetLayoutHorizontal /
// SetLayoutVertical, call these first) and keep its own record of what it drives.
// Settings (layout data): horizontalFit, verticalFit.
#include "platform/engine/Component.h"
#include "platform/json/Enum.h"
#include "platform/ui/DrivenTracker.h"
#include "platform/ui/LayoutInterfaces.h"

namespace UI {

class RectTransform;

enum class FitMode { Unconstrained, MinSize, PreferredSize };
JSON_ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public Engine::Component, public ILayoutSelfController {
public:
    ~ContentSizeFitter() override;

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode fit) { _horizontalFit = fit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode fit) { _verticalFit = fit; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class V>
    void Fields(V& v) {
        v("horizontalFit", _horizontalFit);
        v("verticalFit", _verticalFit);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    RectTransform* Rect() const;

private:
    void HandleSelfFittingAlongAxis(int axis);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    DrivenTracker _tracker;
};

}  // namespace UI
