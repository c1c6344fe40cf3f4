#pragma once
// The cultures the game knows by name: a two-letter language code and its English name ("ru" and
// "Russian"). The device's language is matched by its English name, the way the platform reports it.
#include <string>
#include <string_view>

namespace Tidewell::Localization {

struct Culture {
    std::string_view EnglishName;
    std::string_view TwoLetterCode;

    // The first known culture whose English name is exactly `name`; null when none is.
    static const Culture* FindByEnglishName(std::string_view name);
    // The culture of a code: "ru", also "ru-RU" or "ru_RU" (by its language part); null when unknown.
    static const Culture* FindByCode(std::string_view code);
    // The two-letter language code of a culture code ("pt-BR" -> "pt", "ru" -> "ru").
    static std::string TwoLetterCodeOf(std::string_view code);
    // The device's system language as an English name ("Russian"), "Unknown" for a language not listed.
    static std::string SystemLanguageName();
};

}  // namespace Tidewell::Localization
