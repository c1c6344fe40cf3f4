#pragma once
#include "platform/inject/Container.h"

namespace Tidewell {

// RealTime under IRealTime only; it also starts with the project container and ticks every frame.
struct RealTimeInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell
