#pragma once
// A question with a submit and an optional decline button. Fixed: a click on the backdrop does not close it.
#include <functional>
#include <string>

#include "core/Windows/WindowOptions.h"

namespace Tidewell {

class ConfirmWindowOptions : public WindowOptions {
public:
    ConfirmWindowOptions() { Fixed = true; }

    // Empty: the translated "Attention!".
    std::string HeaderText;
    std::string Message;
    std::function<void()> OnSubmit;
    std::function<void()> OnDecline;
    // Empty: the translated "Ok".
    std::string SubmitButtonMessage;
    // Empty: no decline button.
    std::string DeclineButtonMessage;
};

}  // namespace Tidewell
