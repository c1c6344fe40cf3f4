#pragma once
// Remaining times of the lives and event panels: "{0}s" below a minute, else "{0}m" or "{0}h" rounded up.
#include <string>

namespace Tidewell {

class InfinityLivesHelpers {
public:
    static std::string TimeToString(int seconds);
};

}  // namespace Tidewell
