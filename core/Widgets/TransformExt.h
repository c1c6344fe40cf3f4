#pragma once
// Mapping between the local spaces of two scene nodes.
//     UI::LocalRect inView = TransformExt::RectRelativeTo(item, viewNode);   // the item's rect in the view's space
#include "core/Widgets/Matrix4x4.h"
#include "platform/ui/LocalRect.h"

namespace Engine {
class Node;
}
namespace UI {
class RectTransform;
}

namespace Tidewell {

class TransformExt {
public:
    // Maps points of `from`'s local space into `to`'s: to's world-to-local times from's local-to-world.
    static Matrix4x4 TransformTo(const Engine::Node& from, const Engine::Node& to);
    // The rect's (xMin, yMin) and (xMax, yMax) corners mapped into `to`'s space: the first is the minimum
    // of the result, the second its maximum (a mirrored mapping gives a negative size).
    static UI::LocalRect RectRelativeTo(const UI::RectTransform& rect, const Engine::Node& to);

    // A node's local-to-world matrix (its parents' transforms applied after its own).
    static Matrix4x4 LocalToWorld(const Engine::Node& node);
};

}  // namespace Tidewell
