#pragma once
// Fills numbered placeholders ("{0}", "{1}", ...) of a translated text from its arguments, with fmt's
// positional arguments. A text that does not fit its arguments (a stray brace, a missing argument) comes
// back as it is, so a bad translation shows unformatted instead of failing.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace I18n {

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(text);
    } else {
        try {
            return fmt::vformat(fmt::string_view(text.data(), text.size()), fmt::make_format_args(args...));
        } catch (const fmt::format_error&) {
            return std::string(text);
        }
    }
}

}  // namespace I18n
