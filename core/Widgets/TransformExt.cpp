/*
 * Builds a node's local-to-world matrix by walking up its parents, and combines two such matrices
 * to carry points or a rect from one node's space into another's.
 */
#include "core/Widgets/TransformExt.h"

#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

namespace {

// Interface elements write their node's placement lazily; bring it up to date before reading it.
void RefreshPlacement(const Engine::Node& node) {
    if (const auto* rect = node.GetComponent<UI::RectTransform>()) rect->RefreshPlacement();
}

}  // namespace

Matrix4x4 TransformExt::LocalToWorld(const Engine::Node& node) {
    RefreshPlacement(node);
    Matrix4x4 result;
    for (const Engine::Node* current = &node; current != nullptr; current = current->Parent()) {
        // Each parent multiplies from the left, so it acts after the node's own transform: local x
        // 1 in a node at x 10, under a parent at the origin scaled by 2, becomes (1 + 10) * 2 =
        // 22.
        result = Matrix4x4::TRS(current->LocalPosition(), current->LocalRotation(), current->LocalScale()) * result;
    }
    return result;
}

Matrix4x4 TransformExt::TransformTo(const Engine::Node& from, const Engine::Node& to) {
    // This needs an invertible matrix for `to`: a zero scale on it or on one of its parents leaves
    // nothing to invert.
    return LocalToWorld(to).Inverse() * LocalToWorld(from);
}

UI::LocalRect TransformExt::RectRelativeTo(const UI::RectTransform& rect, const Engine::Node& to) {
    const UI::LocalRect local = rect.Rect();
    const Matrix4x4 map = TransformTo(rect.GetNode(), to);
    const Engine::Vector3 min = map.MultiplyPoint({local.XMin(), local.YMin(), 0});
    const Engine::Vector3 max = map.MultiplyPoint({local.XMax(), local.YMax(), 0});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace Tidewell
