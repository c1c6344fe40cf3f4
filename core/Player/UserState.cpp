/*
 * Maps a school to the address of the matching book inside this object, or null when none matches.
 */
#include "core/Player/UserState.h"

namespace Tidewell {

BattleMagicBook* UserState::GetMagicBookByType(MagicSchool school) {
    switch (school) {
    case MagicSchool::Fire: return &FireBook;
    case MagicSchool::Earth: return &EarthBook;
    case MagicSchool::Air: return &AirBook;
    default: return nullptr;
    }
}

}  // namespace Tidewell
