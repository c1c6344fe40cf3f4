#pragma once
// Declared so that the hub's helpers can name it; its parts are built with the window.
#include <string>

#include "core/Windows/Window.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class DialogWindowOptions : public WindowOptions {
public:
    std::string Message;
};

class DialogWindow : public Window {};

}  // namespace Tidewell::Meta
