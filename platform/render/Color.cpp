/*
 * Converts colours between text, floats and bytes. Parse looks a name up in a table or decodes hex
 * digits into four byte channels for FromBytes, and gives no value for text that fits neither
 * form; ToBytes goes the other way, channel by channel.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Render {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the product within 0..255, so the cast cannot wrap; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

struct NamedColor {
    const char* name;
    Color color;
};

constexpr NamedColor Names[] = {
    {"black", Color::FromBytes(0, 0, 0)},       {"blue", Color::FromBytes(0, 0, 255)},
    {"cyan", Color::FromBytes(0, 255, 255)},    {"gray", Color::FromBytes(128, 128, 128)},
    {"grey", Color::FromBytes(128, 128, 128)},  {"green", Color::FromBytes(0, 255, 0)},
    {"magenta", Color::FromBytes(255, 0, 255)}, {"orange", Color::FromBytes(255, 128, 0)},
    {"purple", Color::FromBytes(160, 32, 240)}, {"red", Color::FromBytes(255, 0, 0)},
    {"white", Color::FromBytes(255, 255, 255)}, {"yellow", Color::FromBytes(255, 255, 0)},
    {"clear", Color::FromBytes(0, 0, 0, 0)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        std::string lower(text);
        // std::tolower needs a non-negative value, hence the unsigned char: a plain char beyond
        // ASCII may be negative.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& named : Names) {
            if (lower == named.name) return named.color;
        }
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    int digits[8] = {};
    // Checked before the loop, so the index never runs past the eight digits.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays 255, opaque, when the text has only three or six digits.
    int channels[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Times 17 repeats the digit: 8 becomes 136, as 88 does in hex, and f becomes 255.
        for (std::size_t i = 0; i < hex.size(); ++i) channels[i] = digits[i] * 17;
    } else {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Color32 Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace Render
