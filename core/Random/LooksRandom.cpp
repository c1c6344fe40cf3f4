/*
 * Holds the one shared instance, made on the first call to Shared().
 */
#include "core/Random/LooksRandom.h"

namespace Tidewell {

LooksRandom& LooksRandom::Shared() {
    static LooksRandom shared;
    return shared;
}

}  // namespace Tidewell
