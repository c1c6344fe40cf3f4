#pragma once
// Writes the stored profile (Player::Fields) as compact JSON text in one pass, straight into the text, in
// the form the JSON records are read back from (members in the order listed, adaptors as their stored form,
// enumerations by name where they have names, map keys as text, floats in their shortest form, invalid
// UTF-8 replaced). A save of a grown profile is on the main thread, so it must stay well under a millisecond.
#include <string>

namespace Tidewell {

class Player;

class UserStateWriter {
public:
    static std::string Write(const Player& player);
};

}  // namespace Tidewell
