#pragma once
// The lives store. Declared here so that the game scene's windows can open it; the store itself, its
// layout and its registration come with the store windows. Until then a push of it is logged and dropped
// by the window stack.
#include "core/Windows/Window.h"

namespace Tidewell {

class HealthStoreWindow : public Window {};

}  // namespace Tidewell
