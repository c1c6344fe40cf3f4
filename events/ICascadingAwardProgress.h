#pragma once
// What the cascading award's lobby views read of its ladder: the chips of the current stage before and after
// the last addition, the stage's target and the stage itself. The event of that kind implements it.
#include "events/CascadingAwardStage.h"

namespace Tidewell::Events {

class ICascadingAwardProgress {
public:
    virtual ~ICascadingAwardProgress() = default;
    virtual int PrevElementCount() const = 0;
    virtual int CurrentElementCount() const = 0;
    virtual int MaxEementCount() const = 0;
    virtual CascadingAwardStage GetCurrentStageInfo() const = 0;
};

}  // namespace Tidewell::Events
