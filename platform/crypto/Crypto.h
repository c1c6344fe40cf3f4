#pragma once
// Digests over bytes, as the services expect them in signatures.
#include <string>
#include <string_view>

namespace Crypto {

// MD5 of the bytes of `data`, as 32 lower-case hex digits. Throws std::runtime_error if the
// library refuses (it does not for MD5 on any build we ship).
std::string Md5Hex(std::string_view data);

// HMAC-SHA256 of `data` under `key`, as 64 lower-case hex digits. Throws std::runtime_error if the library
// refuses.
std::string HmacSha256Hex(std::string_view key, std::string_view data);

// Whether two texts are equal, in a time that does not depend on where they differ (signature checks).
bool EqualConstantTime(std::string_view a, std::string_view b);

}  // namespace Crypto
