#pragma once
// The component on the project's root object that the shared routines run on.
#include "platform/engine/Component.h"

namespace Tidewell::RoutineRunner {

class RoutineRunnerBehaviour final : public Engine::Component {};

}  // namespace Tidewell::RoutineRunner
