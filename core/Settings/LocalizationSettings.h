#pragma once
// The locales of the game: the codes name the catalog folders; an alias maps another code to a locale.
#include "platform/json/Fields.h"

#include <string>
#include <vector>

namespace Tidewell {

struct LocalizationSettings {
    struct Locale {
        std::string Code;
        std::string Name;  // as the language window shows it
        JSON_FIELDS(Code, Name)
    };

    struct LocaleAlias {
        std::string Code;
        std::string TargetCode;
        JSON_FIELDS(Code, TargetCode)
    };

    std::string DefaultLocale;
    std::vector<Locale> Locales;
    std::vector<LocaleAlias> LocaleAliases;

    JSON_FIELDS(DefaultLocale, Locales, LocaleAliases)
};

}  // namespace Tidewell
