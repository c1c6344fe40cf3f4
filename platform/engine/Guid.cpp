/*
 * Fills 16 bytes with system entropy, stamps the version and variant bits over them, and writes
 * them out as hexadecimal text.
 */
#include "platform/engine/Guid.h"

#include <random>

namespace Engine {

Guid Guid::New() {
    thread_local std::random_device entropy;  // opened once per thread: opening it costs more than reading it
    Guid guid;
    for (std::size_t i = 0; i < guid._bytes.size(); i += 4) {
        auto word = entropy();
        // Lowest byte first: 0x11223344 is stored as 44 33 22 11.
        for (std::size_t k = 0; k < 4; ++k) guid._bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Only the high half changes: 0xAB becomes 0x4B.
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0F) | 0x40);  // version 4
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // 32 digits and these four dashes make the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Digits[_bytes[i] >> 4];
        text += Digits[_bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace Engine
