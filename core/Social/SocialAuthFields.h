/*
 * Carries one social sign-in as a numeric type and three strings.
 */
#pragma once
#include <string>

namespace Tidewell {

struct SocialAuthFields {
    int ApiType = 0;
    std::string ApiUid;
    std::string AuthSig;
    std::string SessionKey;
};

}  // namespace Tidewell
