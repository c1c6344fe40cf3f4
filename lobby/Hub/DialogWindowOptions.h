#pragma once
// What the dialog window says: the speech text, shown as given (the opener translates it).
#include <string>

#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class DialogWindowOptions : public WindowOptions {
public:
    std::string Message;
};

}  // namespace Tidewell::Meta
