#include "core/Settings/SettingsReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstddef>

namespace Tidewell::SettingsReading {

Json::Result CheckSize(std::string_view text) {
    if (text.size() <= MaxSettingsSize) return {};
    return Json::Result::Failure(
        fmt::format("{} bytes, more than the {} a settings resource may hold", text.size(), MaxSettingsSize));
}

Json::Result CheckAnyKnown(std::string_view text, const std::vector<std::string_view>& names) {
    // A resource that sets nothing is the wrong file or a misspelt one, never what was meant.
    Json::Value document;
    (void)Json::Read(text, document);
    if (!document.IsObject()) return {};
    for (std::string_view name : names)
        if (document.Find(name) != nullptr) return {};
    constexpr std::size_t shown = 4;  // enough to recognise the record
    const auto end = names.begin() + static_cast<std::ptrdiff_t>(std::min(shown, names.size()));
    return Json::Result::Failure(fmt::format("none of its keys is a setting it knows ({}{})",
                                             fmt::join(names.begin(), end, ", "), names.size() > shown ? ", ..." : ""));
}

}  // namespace Tidewell::SettingsReading
