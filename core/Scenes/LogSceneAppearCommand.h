#pragma once
// Says in the log which scene came on screen: from that line on a run's scene takes input.
#include "platform/inject/Inject.h"

namespace Tidewell {

class LogSceneAppearCommand {
public:
    INJECT(LogSceneAppearCommand()) = default;
    void Execute();
};

}  // namespace Tidewell
