// The shipped catalogs, as the build compiled them into the assets folder.
#include "platform/i18n/Catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "tests/platform/i18n/MoFile.h"

namespace Tidewell {
namespace {

// A read failure is recorded as a test failure but does not stop the test. The caller then gets an
// empty byte vector, which Shipped goes on to parse.
std::vector<std::uint8_t> CatalogBytes(const std::string& code) {
    auto file = std::filesystem::path(TIDEWELL_ASSETS_DIR) / "Locale" / code / "LC_MESSAGES" / "messages.mo";
    auto bytes = Engine::Files::ReadBytes(file);
    EXPECT_TRUE(bytes) << bytes.Error();
    return bytes ? bytes.Value() : std::vector<std::uint8_t>{};
}

// A parse failure is recorded with the language code, and an empty catalog comes back so that the
// caller can run on.
I18n::Catalog Shipped(const std::string& code) {
    auto catalog = I18n::Catalog::Read(CatalogBytes(code));
    EXPECT_TRUE(catalog) << code << ": " << catalog.Error();
    return catalog ? std::move(catalog).Value() : I18n::Catalog{};
}

// The context is part of the key, because one id may have different translations in different
// contexts: [chest] "Full" and a plain "Full" are two keys. HasContext also keeps an empty context
// apart from none.
std::string Name(const I18n::Catalog::Message& message) {
    return (message.HasContext ? "[" + message.Context + "] " : std::string()) + "\"" + message.Id + "\"";
}

// The result is a set, so order and repetition do not count: "{0} of {0}" gives just {0}. Only
// digits between braces match.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
    return found;
}

TEST(ShippedCatalogs, EveryEnglishKeyHasARussianTranslation) {
    auto english = Shipped("en");
    auto russian = Shipped("ru");
    // With an empty English catalog the loop below would pass without checking a key.
    ASSERT_FALSE(english.Empty());
    std::map<std::string, const I18n::Catalog::Message*> translated;
    for (const auto& message : russian.Messages()) translated[Name(message)] = &message;
    // Missing keys are gathered into one message, so a single run lists them all.
    std::string missing;
    for (const auto& message : english.Messages()) {
        auto found = translated.find(Name(message));
        // The absent case is tested first, since end() must not be dereferenced. For a message
        // with several plural forms only the first is looked at here.
        bool ok = found != translated.end() && !found->second->Translations.front().empty();
        if (!ok) missing += "\n  " + Name(message);
    }
    EXPECT_TRUE(missing.empty()) << "Keys without a Russian translation:" << missing;
}

TEST(ShippedCatalogs, TranslationsKeepThePlaceholdersOfTheirKeys) {
    for (const char* code : {"en", "ru"}) {
        auto catalog = Shipped(code);
        for (const auto& message : catalog.Messages()) {
            // Each plural form is compared with the id, so a form that drops {0} fails even when
            // the others keep it.
            for (const auto& translation : message.Translations)
                EXPECT_EQ(Placeholders(translation), Placeholders(message.Id)) << code << " " << Name(message);
        }
    }
}

TEST(ShippedCatalogs, RussianCarriesItsPluralRuleAndReadsInEitherByteOrder) {
    auto russian = Shipped("ru");
    ASSERT_EQ(russian.Plural().Count(), 3);
    // Numbers ending in 1 take form 0, except those ending in 11: 21 gives 0, while 11 and 111
    // give 2. The last entry shows that the rule looks at the final two digits, not at the whole
    // number.
    const std::map<std::int64_t, std::size_t> forms{{1, 0}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {111, 2}};
    for (auto [n, form] : forms) EXPECT_EQ(russian.Plural().Index(n), form) << n;

    // msgfmt wrote it little-endian with a hash table; the same catalog the other way round reads the same.
    auto swapped = I18n::Catalog::Read(I18n::Testing::SwapByteOrder(CatalogBytes("ru")));
    ASSERT_TRUE(swapped) << swapped.Error();
    ASSERT_EQ(swapped.Value().Messages().size(), russian.Messages().size());
    EXPECT_EQ(swapped.Value().GetString("Loading..."), "Загрузка...");
    EXPECT_EQ(swapped.Value().GetParticularString("chest", "Full"), "Полный");
}

}  // namespace
}  // namespace Tidewell
