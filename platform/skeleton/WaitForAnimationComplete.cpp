/*
 * Polls the entry's completion count against the one noted when the wait was made or reset, so it
 * needs no subscription to the entry.
 */
#include "platform/skeleton/WaitForAnimationComplete.h"

#include <stdexcept>

namespace Skeleton {

WaitForAnimationComplete::WaitForAnimationComplete(std::shared_ptr<TrackEntry> entry) : _entry(std::move(entry)) {
    if (!_entry) throw std::invalid_argument("WaitForAnimationComplete needs a track entry");
    _completionsBefore = _entry->CompletionCount();
}

bool WaitForAnimationComplete::KeepWaiting() {
    if (_entry->CompletionCount() > _completionsBefore) return false;
    if (_entry->HasEnded()) return false;
    // A single play that completed before the wait began releases here.
    return _entry->Loop() || !_entry->IsComplete();
}

}  // namespace Skeleton
