#pragma once
// Declared so that the lobby's buttons can name it; its parts are built with the window.
#include "core/Windows/Window.h"

namespace Tidewell::Meta {

class PlayerInventoryWindow : public Window {};

}  // namespace Tidewell::Meta
