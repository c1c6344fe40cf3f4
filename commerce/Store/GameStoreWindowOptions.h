#pragma once
// How the store window is opened. WithSuccessAnimation is read by the alternative store only; the store
// window plays its success sequence whatever it says. DisableAddButton hides the add button of the
// window's own currency panel; EnableCloseButton shows the close button and moves the panel aside.
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Purchasing {

class GameStoreWindowOptions : public WindowOptions {
public:
    bool WithSuccessAnimation = false;
    bool DisableAddButton = false;
    bool EnableCloseButton = false;
};

}  // namespace Tidewell::Purchasing
