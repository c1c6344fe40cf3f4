#pragma once
// Small text helpers of the game.
#include <string>
#include <string_view>

namespace Tidewell {

class Helpers {
public:
    // The name a player without one is shown under: the localised "User_{0}" with the last four word
    // characters of the id, upper-cased ("ab-12_cd" -> "User_2_CD"). Word characters are letters, digits
    // and "_"; every other character is dropped first. Characters beyond ASCII count as letters and are
    // kept whole; letters of every script are upper-cased ("ж" -> "Ж", "é" -> "É").
    static std::string MakeDefaultUserName(std::string_view userId);
};

}  // namespace Tidewell
