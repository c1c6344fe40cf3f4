#pragma once
// Writes a UserState as compact JSON text in one pass, straight into the text, in the form the JSON
// records are read back from (members in declaration order, enumerations by name where they have names,
// map keys as text, floats in their shortest form, invalid UTF-8 replaced). A save of a grown profile is
// on the main thread, so it must stay well under a millisecond.
#include <string>

#include "core/Player/UserState.h"

namespace Tidewell {

class UserStateWriter {
public:
    static std::string Write(const UserState& state);
};

}  // namespace Tidewell
