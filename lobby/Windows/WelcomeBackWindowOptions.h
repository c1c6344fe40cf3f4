#pragma once
// The welcome-back window's seconds of unlimited lives to show. Always Fixed: a tap on the backdrop does
// not close it, so the bonus is taken through one of its buttons.
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class WelcomeBackWindowOptions : public WindowOptions {
public:
    WelcomeBackWindowOptions() { Fixed = true; }

    int InfinityLiveTime = 0;
};

}  // namespace Tidewell::Meta
