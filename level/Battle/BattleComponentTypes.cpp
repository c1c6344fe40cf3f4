// The platform components the battle's layout data places, under their class names: the hero's collider
// (a circle of radius 0.5, no settings) and the camera that looks at the field (its orthographicSize).
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

namespace {

const UI::ComponentRegistration<Physics::CircleCollider2D> circleCollider;
const UI::ComponentRegistration<Render::Camera> camera;

}  // namespace
