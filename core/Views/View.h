#pragma once
// The base of every visible element: a scene component with no behaviour of its own.
#include "platform/engine/Component.h"

namespace Tidewell {

class View : public Engine::Component {};

}  // namespace Tidewell
