/*
 * Answers whether a touch belongs to an interface element by testing the touch's world point
 * against the colliders of one physics layer. Awake turns the layer's name into a mask, and each
 * query made while active relies on it. A missing mask, camera or world counts as no hit, so the
 * element keeps the touch.
 */
#include "level/PassGameFieldInteractionComponent.h"

#include "platform/engine/Node.h"
#include "platform/physics/Layers.h"
#include "platform/physics/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<PassGameFieldInteractionComponent> registration;
}  // namespace

void PassGameFieldInteractionComponent::Awake() { _layerMask = Physics::Layers::GetMask({GameFieldLayerName}); }

bool PassGameFieldInteractionComponent::IsRaycastLocationValid(Render::Vector2 screenPoint,
                                                               const Render::Camera* camera) const {
    (void)camera;
    if (!_active) return true;
    return !HitsGameField(screenPoint);
}

bool PassGameFieldInteractionComponent::HitsGameField(Render::Vector2 screenPoint) const {
    if (_layerMask == 0) return false;
    // The camera the caller passes is ignored: the main camera converts the point, and its scene
    // supplies the physics world.
    if (_cachedCamera.Get() == nullptr) _cachedCamera = Render::Camera::Main();
    const Render::Camera* camera = _cachedCamera.Get();
    if (camera == nullptr) return false;
    const Physics::World* world = Physics::World::Find(camera->GetNode().GetScene());
    if (world == nullptr) return false;
    const Engine::Vector3 point = camera->ScreenToWorld(screenPoint);
    // A ray of no length from the touch's world point: what contains the point.
    return !world->OverlapPoint({point.x, point.y}, _layerMask).empty();
}

}  // namespace Tidewell::Game
