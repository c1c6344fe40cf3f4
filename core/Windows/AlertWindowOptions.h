#pragma once
// An alert: a message (shown as given: callers translate it) and one button. Fixed: a click on the
// backdrop does not close it.
#include <functional>
#include <string>

#include "core/Windows/WindowOptions.h"

namespace Tidewell {

class AlertWindowOptions : public WindowOptions {
public:
    AlertWindowOptions() { Fixed = true; }

    std::string Message;
    // Run when the button is pressed; may be empty.
    std::function<void()> OnSubmit;
    // Empty: the translated "Ok".
    std::string SubmitButtonMessage;
};

}  // namespace Tidewell
