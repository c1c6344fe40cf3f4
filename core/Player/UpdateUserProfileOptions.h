#pragma once
// A profile edit: the name, and the avatar (a picture name of the avatar set, or an address with "//").
#include <string>

namespace Tidewell {

struct UpdateUserProfileOptions {
    std::string Name;
    std::string Avatar;
};

}  // namespace Tidewell
