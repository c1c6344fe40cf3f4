#include "level/PassGameFieldInteractionComponent.h"

#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<PassGameFieldInteractionComponent> registration;
}  // namespace

void PassGameFieldInteractionComponent::Awake() {
    // No physics layer is defined yet: the mask names no layer.
    _layerMask = 0;
}

bool PassGameFieldInteractionComponent::IsRaycastLocationValid(Render::Vector2 screenPoint,
                                                               const Render::Camera* camera) const {
    (void)camera;
    if (!_active) return true;
    return !HitsGameField(screenPoint);
}

bool PassGameFieldInteractionComponent::HitsGameField(Render::Vector2 screenPoint) const {
    if (_cachedCamera == nullptr) _cachedCamera = Render::Camera::Main();
    // The point query of the physics world against the field's layer goes here once there is one.
    (void)screenPoint;
    return false;
}

}  // namespace Tidewell::Game
