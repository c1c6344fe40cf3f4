#pragma once
// Declared so that the hub's trainers can name it; its parts are built with the window.
#include "core/Player/MagicSchool.h"
#include "core/Windows/Window.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class UpgradePlayerWindowOptions : public WindowOptions {
public:
    MagicSchool SelectedSchool = MagicSchool::Phisycal;
};

class UpgradePlayerWindow : public Window {};

}  // namespace Tidewell::Meta
