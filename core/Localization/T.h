#pragma once
// The translation lookup every part of the game goes through: the English text is the key.
//
//   T::GetString("Loading...")                       // the translation, or the text itself
//   T::GetString("Level {0}", levelId)               // then "{0}", "{1}", ... filled from the arguments
//   T::GetParticularString("chest", "Full")          // within a message context
//   T::GetPluralString("{0} star", "{0} stars", n, n)
//
// Until a catalog is installed the lookups answer with the text they were given. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/i18n/Catalog.h"
#include "platform/i18n/Format.h"

namespace Tidewell::Localization {

class T {
public:
    // Installs the catalog in use (LocalizationService does, on each load).
    static void Initialize(I18n::Catalog catalog);
    static const I18n::Catalog& Catalog() { return Current(); }

    static std::string GetString(std::string_view text) { return Current().GetString(text); }
    static std::string GetPluralString(std::string_view text, std::string_view pluralText, std::int64_t n) {
        return Current().GetPluralString(text, pluralText, n);
    }
    static std::string GetParticularString(std::string_view context, std::string_view text) {
        return Current().GetParticularString(context, text);
    }
    static std::string GetParticularPluralString(std::string_view context, std::string_view text,
                                                 std::string_view pluralText, std::int64_t n) {
        return Current().GetParticularPluralString(context, text, pluralText, n);
    }

    // The same lookups with the result used as a format text.
    template <class... Args>
    static std::string GetString(std::string_view text, const Args&... args) {
        return I18n::Format(GetString(text), args...);
    }
    template <class... Args>
    static std::string GetPluralString(std::string_view text, std::string_view pluralText, std::int64_t n,
                                       const Args&... args) {
        return I18n::Format(GetPluralString(text, pluralText, n), args...);
    }
    template <class... Args>
    static std::string GetParticularString(std::string_view context, std::string_view text, const Args&... args) {
        return I18n::Format(GetParticularString(context, text), args...);
    }
    template <class... Args>
    static std::string GetParticularPluralString(std::string_view context, std::string_view text,
                                                 std::string_view pluralText, std::int64_t n, const Args&... args) {
        return I18n::Format(GetParticularPluralString(context, text, pluralText, n), args...);
    }

private:
    static I18n::Catalog& Current();
};

}  // namespace Tidewell::Localization
