/*
 * Lets the pointer hit physics colliders: the camera on the same node turns the screen point into
 * a world point, the scene's world finds the colliders there, and each becomes one hit appended to
 * the list. Nothing is added while this component or the camera is off.
 */
#include "platform/physics/Physics2DRaycaster.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/ComponentRegistry.h"

namespace Physics {

namespace {
const UI::ComponentRegistration<Physics2DRaycaster> registration;
}  // namespace

void Physics2DRaycaster::Raycast(Render::Vector2 screen, std::vector<UI::RaycastResult>& hits) const {
    if (!IsActiveAndEnabled()) return;
    const auto* camera = GetNode().GetComponent<Render::Camera>();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
    const World* world = World::Find(GetNode().GetScene());
    if (world == nullptr) return;
    const Engine::Vector3 point = camera->ScreenToWorld(screen);
    for (Collider2D* collider : world->OverlapPoint({point.x, point.y}, _eventMask)) {
        UI::RaycastResult hit;
        hit.node = collider->GetNode();
        hit.screenPosition = screen;
        hit.layerRank = Render::SortingLayers::Rank(Render::SortingLayers::DefaultId);
        hit.order = UI::WorldRaycaster::WorldHitOrder;
        // A negative depth counts as 0, since the cast to unsigned would turn -1 into the largest
        // value there is.
        hit.canvasSequence = static_cast<std::uint64_t>(std::max(0, camera->Depth()));
        hits.push_back(hit);
    }
}

}  // namespace Physics
