#pragma once
// The walk of a root canvas's tree that both drawing and pointer routing make: placement written on
// the way down, local-to-screen maps composed, canvas groups, nested canvases, masks and raycasters
// applied. Internal to the interface layer.
#include "platform/engine/Ref.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Transform2D.h"
#include "platform/render/Vector2.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace Engine {
class Node;
}

namespace Skeleton {
class SkeletonAnimation;
}
namespace UI {
class Canvas;
}

namespace UI::detail {

// Skeletons drawn are added to `skeletons`.
void DrawCanvas(Canvas& root, Render::RenderSystem::Frame& frame,
                std::vector<Engine::Ref<Skeleton::SkeletonAnimation>>& skeletons);
// Drops what the draw walk kept of a canvas that goes away.
void ForgetCanvas(const Canvas& root);
// Appends every raycast target of the canvas's tree under the screen point.
void RaycastCanvas(Canvas& root, Render::Vector2 screen, std::vector<RaycastResult>& hits);

// A node's local transform (y up) as an affine map.
Render::Transform2D LocalAffine(const Engine::Node& node);
// The node's local space to its world.
Render::Transform2D WorldAffine(const Engine::Node& node);
Render::Transform2D Inverse(const Render::Transform2D& map);

}  // namespace UI::detail
