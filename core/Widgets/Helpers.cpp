#include "core/Widgets/Helpers.h"

#include <algorithm>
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
    for (std::size_t i = from; i < kept.size(); ++i) {
        for (char c : kept[i]) suffix.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return Localization::T::GetString("User_{0}", suffix);
}

}  // namespace Tidewell
