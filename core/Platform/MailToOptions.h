#pragma once
// The support mail to compose.
#include <string>

namespace Tidewell {

struct MailToOptions {
    std::string Email;
    std::string Subject;
    std::string Body;
};

}  // namespace Tidewell
