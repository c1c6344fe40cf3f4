#include "core/Widgets/Helpers.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Localization/T.h"

namespace Tidewell {

namespace {

bool IsAsciiWordCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The code point of one whole, well-formed UTF-8 sequence, or none.
std::optional<char32_t> Decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
    if (SequenceLength(lead) != bytes.size() || lead >= 0xF5) return std::nullopt;  // cut short, or no lead
    char32_t code = lead & (0x7F >> bytes.size());
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are no characters.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[bytes.size()] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return code;
}

void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The C library's Unicode case tables, through a locale of our own so the process's locale stays as it is.
// Null when the system has no UTF-8 locale; ASCII letters are then all that change case.
locale_t UnicodeCaseLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

// One character, upper-cased by the simple (one to one) Unicode mapping; malformed bytes stay as they are.
void AppendUpperCase(std::string_view character, std::string& out) {
    const std::optional<char32_t> code = Decode(character);
    if (!code) {
        out.append(character);
        return;
    }
    char32_t upper = *code;
    if (upper >= 'a' && upper <= 'z') upper = upper - 'a' + 'A';
    else if (locale_t locale = UnicodeCaseLocale(); locale != nullptr && upper >= 0x80)
        upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(upper), locale));
    Encode(upper, out);
}

}  // namespace

std::string Helpers::MakeDefaultUserName(std::string_view userId) {
    // The kept characters, each as its UTF-8 bytes.
    std::vector<std::string_view> kept;
    for (std::size_t i = 0; i < userId.size();) {
        const auto lead = static_cast<unsigned char>(userId[i]);
        const std::size_t length = std::min(SequenceLength(lead), userId.size() - i);
        if (lead >= 0x80 || IsAsciiWordCharacter(lead)) kept.push_back(userId.substr(i, length));
        i += length;
    }
    std::string suffix;
    const std::size_t from = kept.size() > 4 ? kept.size() - 4 : 0;
    for (std::size_t i = from; i < kept.size(); ++i) AppendUpperCase(kept[i], suffix);
    return Localization::T::GetString("User_{0}", suffix);
}

}  // namespace Tidewell
