/*
 * Looks up languages in a fixed table of English names and two-letter codes. Both finders scan it
 * in order and return a pointer into it, valid for the whole run and not for the caller to free.
 * SystemLanguageName chains the steps: device code, table entry, English name.
 */
#include "core/Localization/Culture.h"

#include <array>

#include "platform/engine/Device.h"

namespace Tidewell::Localization {

namespace {

// Languages by their English names; the configured locales and their aliases must be among them.
// clang-format off
constexpr std::array<Culture, 46> Cultures{{
    {"English", "en"},     {"Russian", "ru"},    {"Belarusian", "be"}, {"Kazakh", "kk"},
    {"Kyrgyz", "ky"},      {"Ukrainian", "uk"},  {"German", "de"},     {"French", "fr"},
    {"Spanish", "es"},     {"Italian", "it"},    {"Portuguese", "pt"}, {"Japanese", "ja"},
    {"Chinese", "zh"},     {"Korean", "ko"},     {"Turkish", "tr"},    {"Polish", "pl"},
    {"Dutch", "nl"},       {"Swedish", "sv"},    {"Finnish", "fi"},    {"Danish", "da"},
    {"Norwegian", "no"},   {"Norwegian Bokmål", "nb"}, {"Czech", "cs"}, {"Slovak", "sk"},
    {"Hungarian", "hu"},   {"Romanian", "ro"},   {"Bulgarian", "bg"},  {"Greek", "el"},
    {"Hebrew", "he"},      {"Arabic", "ar"},     {"Thai", "th"},       {"Vietnamese", "vi"},
    {"Indonesian", "id"},  {"Uzbek", "uz"},      {"Azerbaijani", "az"}, {"Armenian", "hy"},
    {"Georgian", "ka"},    {"Lithuanian", "lt"}, {"Latvian", "lv"},    {"Estonian", "et"},
    {"Slovenian", "sl"},   {"Croatian", "hr"},   {"Serbian", "sr"},    {"Catalan", "ca"},
    {"Icelandic", "is"},   {"Afrikaans", "af"},
}};
// clang-format on

}  // namespace

const Culture* Culture::FindByEnglishName(std::string_view name) {
    // The match is case-sensitive: "russian" finds nothing.
    for (const auto& culture : Cultures)
        if (culture.EnglishName == name) return &culture;
    return nullptr;
}

const Culture* Culture::FindByCode(std::string_view code) {
    // Cut to the language part first, since the table holds no regions; letter case is kept, so
    // "RU" finds nothing.
    auto language = TwoLetterCodeOf(code);
    for (const auto& culture : Cultures)
        if (culture.TwoLetterCode == language) return &culture;
    return nullptr;
}

std::string Culture::TwoLetterCodeOf(std::string_view code) {
    // Without a separator the search gives npos and substr takes the whole text. Length is not
    // checked: "fil-PH" gives "fil".
    return std::string(code.substr(0, code.find_first_of("-_")));
}

std::string Culture::SystemLanguageName() {
    const Culture* culture = FindByCode(Engine::Device::SystemLanguage());
    // "Unknown" is not a name in the table, so looking it up with FindByEnglishName gives null.
    return culture != nullptr ? std::string(culture->EnglishName) : "Unknown";
}

}  // namespace Tidewell::Localization
