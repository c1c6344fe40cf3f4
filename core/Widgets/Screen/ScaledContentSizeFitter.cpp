/*
 * Adds a shrinking step after each of the base fitter's two layout passes. Both passes end in
 * FitScale, which measures the rect and its parent, takes the factor from ScaleFor and records the
 * scale in the tracker before writing it to the node.
 */
#include "core/Widgets/Screen/ScaledContentSizeFitter.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<ScaledContentSizeFitter> registration;
}  // namespace

namespace {

float AxisScale(float own, float parent) { return own > 0 ? std::clamp(parent / own, 0.0f, 1.0f) : 1.0f; }

}  // namespace

// Own size 400 x 100 in a 200 x 100 parent gives 0.5 and 1, so the result is 0.5.
float ScaledContentSizeFitter::ScaleFor(Render::Vector2 ownSize, Render::Vector2 parentSize) {
    return std::min(AxisScale(ownSize.x, parentSize.x), AxisScale(ownSize.y, parentSize.y));
}

void ScaledContentSizeFitter::SetLayoutHorizontal() {
    UI::ContentSizeFitter::SetLayoutHorizontal();
    FitScale();
}

// The fitter goes first because the scale depends on the size it sets; this pass recomputes the
// scale with the new height.
void ScaledContentSizeFitter::SetLayoutVertical() {
    UI::ContentSizeFitter::SetLayoutVertical();
    FitScale();
}

// Drops the tracker's record, while the node's last local scale stays in place.
void ScaledContentSizeFitter::OnDisable() {
    _tracker.Clear();
    UI::ContentSizeFitter::OnDisable();
}

void ScaledContentSizeFitter::FitScale() {
    _tracker.Clear();
    UI::RectTransform* rect = Rect();
    if (rect == nullptr) return;
    Render::Vector2 parentSize;
    if (const Engine::Node* parent = GetNode().Parent()) {
        if (const auto* parentRect = parent->GetComponent<UI::RectTransform>()) parentSize = parentRect->Size();
    }
    const float scale = ScaleFor(rect->Size(), parentSize);
    _tracker.Add(this, *rect, UI::DrivenProperties::Scale);
    GetNode().SetLocalScale({scale, scale, 1});
}

}  // namespace Tidewell
