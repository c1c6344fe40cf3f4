#pragma once
// Digests over bytes, as the services expect them in signatures.
#include <string>
#include <string_view>

namespace Crypto {

// MD5 of the bytes of `data`, as 32 lower-case hex digits. Throws std::runtime_error if the
// library refuses (it does not for MD5 on any build we ship).
std::string Md5Hex(std::string_view data);

}  // namespace Crypto
