#pragma once
// A wait a routine yields until a track entry completes:
//     auto entry = animation.State().SetAnimation(0, "action_in", false);
//     co_await Skeleton::WaitForAnimationComplete(entry);
// Released by the entry's first completion after the wait was made (for a loop: the end of the cycle
// that runs), and at once when the entry can no longer complete: it has ended (replaced, cleared, its
// state gone) or it is a single play that has already completed. So a routine never hangs on an
// animation that was taken away. Reset() waits for the next completion again.
#include "platform/engine/IWait.h"
#include "platform/skeleton/TrackEntry.h"

#include <memory>

namespace Skeleton {

class WaitForAnimationComplete final : public Engine::IWait {
public:
    // A null entry is a programming error.
    explicit WaitForAnimationComplete(std::shared_ptr<TrackEntry> entry);

    bool KeepWaiting() override;
    void Reset() override { _completionsBefore = _entry->CompletionCount(); }

private:
    std::shared_ptr<TrackEntry> _entry;
    int _completionsBefore;
};

}  // namespace Skeleton
