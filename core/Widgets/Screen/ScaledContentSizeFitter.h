#pragma once
// A content size fitter that then shrinks its rect to fit inside its parent: after the fitter has sized
// the rect on an axis, the node's local scale becomes (s, s, 1) with s the smaller of parent width / own
// width and parent height / own height, each clamped to 0..1. So the content keeps its preferred size and
// is shrunk uniformly, never enlarged. A parent without a rect counts as size 0 (scale 0); an axis on which
// the own size is 0 does not limit the scale. The scale is recorded as driven by this component.
// Settings (layout data): those of UI::ContentSizeFitter.
#include "platform/render/Vector2.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DrivenTracker.h"

namespace Tidewell {

class ScaledContentSizeFitter : public UI::ContentSizeFitter {
public:
    static float ScaleFor(Render::Vector2 ownSize, Render::Vector2 parentSize);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnDisable() override;

private:
    void FitScale();

    UI::DrivenTracker _tracker;
};

}  // namespace Tidewell
