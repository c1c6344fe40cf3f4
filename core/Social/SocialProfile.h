#pragma once
// The player's profile on a social platform.
#include <string>

namespace Tidewell {

enum class SocialGender { Male = 0, Female = 1 };

struct SocialProfile {
    std::string FirstName;
    std::string LastName;
    std::string Avatar;  // a picture address
    SocialGender Gender = SocialGender::Male;

    std::string Name() const { return FirstName + " " + LastName; }
};

}  // namespace Tidewell
