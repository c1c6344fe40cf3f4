// The platform component the hub's layout data places under its class name: the characters' bodies
// (the avatar's dynamic, the others' static, so each follows its node as the hub's canvas places it).
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/ComponentRegistry.h"

namespace {

const UI::ComponentRegistration<Physics::Rigidbody2D> rigidbody;

}  // namespace
