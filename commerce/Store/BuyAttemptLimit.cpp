/*
 * Accepts or refuses a request by comparing its time with that of the last accepted one.
 */
#include "commerce/Store/BuyAttemptLimit.h"

namespace Tidewell::Purchasing {

bool BuyAttemptLimit::TryAccept(double now) {
    // After a request accepted at 10 s, one at 13 s is refused and one at 13.1 s passes. A refusal
    // does not restart the interval.
    if (_anyBuyAttempt && now - _lastBuyAttemptTime <= IntervalSeconds) return false;
    _anyBuyAttempt = true;
    _lastBuyAttemptTime = now;
    return true;
}

}  // namespace Tidewell::Purchasing
