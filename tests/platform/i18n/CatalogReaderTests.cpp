/*
 * Feeds compiled gettext catalogs, built in memory by the MoFile helpers, to Catalog::Read and
 * checks both the lookups and the refusals. Well-formed input covers the two byte orders,
 * contexts, plural rules and the answers for untranslated texts. Damaged input must give an error
 * with a message or a usable catalog, and must not cause a read outside the data. A faulty plural
 * rule is milder than a faulty layout: it is logged and replaced while the translations stay in
 * use.
 */
#include "platform/i18n/Catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/platform/i18n/MoFile.h"

namespace I18n {
namespace {

using Testing::MoEntry;
using Testing::WriteMo;

// Gives the + operator a std::string to work on, so a context and its text can be written as two
// literals. Written as one, "\x04Full" would go wrong, because F is a hex digit and would be read
// as part of the escape.
std::string S(std::string_view text) { return std::string(text); }
// Joins the parts with a real NUL. A single literal with the NUL inside would be cut off there
// when converted to std::string.
std::string Nul(std::string a, std::string b) { return a + '\0' + b; }
std::string Nul(std::string a, std::string b, std::string c) { return a + '\0' + b + '\0' + c; }

// A Russian catalog: a plain entry, one in a context beside the same text without, and two plurals.
std::vector<MoEntry> RussianEntries() {
    return {
        {"", Testing::Header(Testing::RussianPluralForms)},
        {"Loading...", S("Загрузка...")},
        {"Full", S("Полная")},
        {S("chest\x04") + "Full", S("Полный")},
        {Nul("{0} star", "{0} stars"), Nul("{0} звезда", "{0} звезды", "{0} звёзд")},
        {S("race\x04") + Nul("{0} boat", "{0} boats"), Nul("{0} лодка", "{0} лодки", "{0} лодок")},
    };
}

// A failed read is recorded and an empty catalog returned, so the calling test goes on to its own
// checks without taking the value of a failed result.
Catalog ReadOk(const std::vector<std::uint8_t>& bytes) {
    auto catalog = Catalog::Read(bytes);
    EXPECT_TRUE(catalog) << catalog.Error();
    return catalog ? std::move(catalog).Value() : Catalog{};
}

TEST(CatalogReader, ReadsBothByteOrdersAlike) {
    auto little = WriteMo(RussianEntries());
    for (const auto& bytes : {little, Testing::SwapByteOrder(little)}) {
        Catalog catalog = ReadOk(bytes);
        EXPECT_EQ(catalog.GetString("Loading..."), "Загрузка...");
        // Six entries were written, but the header, stored under the empty text, is not counted as
        // a message.
        EXPECT_EQ(catalog.Messages().size(), 5u);
        EXPECT_EQ(catalog.Plural().Count(), 3);
        EXPECT_NE(catalog.Header().find("Plural-Forms:"), std::string::npos);
    }
}

TEST(CatalogReader, ContextsKeepTheirOwnTranslations) {
    Catalog catalog = ReadOk(WriteMo(RussianEntries()));
    EXPECT_EQ(catalog.GetString("Full"), "Полная");
    EXPECT_EQ(catalog.GetParticularString("chest", "Full"), "Полный");
    // An unknown context gives the text back; it does not fall back to the translation without a
    // context.
    EXPECT_EQ(catalog.GetParticularString("box", "Full"), "Full");
    EXPECT_EQ(catalog.GetParticularString("", "Full"), "Full") << "an empty context is still a context";
    EXPECT_EQ(catalog.GetString("{0} boat"), "{0} boat") << "a context entry is not found without its context";
    // The rule sends 3 to form 1, since its last digit lies within 2 to 4 and 3 % 100 is below 10.
    EXPECT_EQ(catalog.GetParticularPluralString("race", "{0} boat", "{0} boats", 3), "{0} лодки");
}

TEST(CatalogReader, PluralsFollowTheCatalogsOwnRule) {
    Catalog catalog = ReadOk(WriteMo(RussianEntries()));
    struct Case {
        std::int64_t n;
        const char* expected;
    };
    // 11 and 111 end in 1 but are excluded by n % 100 == 11, so they take form 2, while 21 takes
    // form 0. Negative counts use their magnitude: -21 reads like 21. Cut to 32 bits, 5000000001
    // would become 705032705, which ends in 5 and would give the wrong form. The magnitude of the
    // smallest int64 does not fit an int64; it ends in 8 and takes form 2.
    for (const auto& c : {Case{1, "{0} звезда"}, Case{2, "{0} звезды"}, Case{5, "{0} звёзд"}, Case{11, "{0} звёзд"},
                          Case{21, "{0} звезда"}, Case{111, "{0} звёзд"}, Case{0, "{0} звёзд"}, Case{22, "{0} звезды"},
                          Case{-21, "{0} звезда"}, Case{5'000'000'001, "{0} звезда"},
                          Case{std::numeric_limits<std::int64_t>::min(), "{0} звёзд"}}) {
        EXPECT_EQ(catalog.GetPluralString("{0} star", "{0} stars", c.n), c.expected) << c.n;
    }
    EXPECT_EQ(catalog.GetString("{0} star"), "{0} звезда") << "the plain lookup gives the first form";
}

TEST(CatalogReader, EmptyCatalogEchoesEveryLookup) {
    Catalog empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.GetString("Loading..."), "Loading...");
    EXPECT_EQ(empty.GetParticularString("chest", "Full"), "Full");
    EXPECT_EQ(empty.GetPluralString("star", "stars", 1), "star");
    // Without a translation the English rule decides: 1 takes the singular and anything else, 0
    // included, the plural.
    EXPECT_EQ(empty.GetPluralString("star", "stars", 0), "stars");
    EXPECT_EQ(empty.GetPluralString("star", "stars", 2), "stars");
    EXPECT_EQ(empty.GetParticularPluralString("c", "star", "stars", 1), "star");
    // Untranslated texts of a full catalog answer the same way.
    Catalog catalog = ReadOk(WriteMo(RussianEntries()));
    EXPECT_EQ(catalog.GetPluralString("{0} coin", "{0} coins", 1), "{0} coin");
    // The Russian rule would put 21 with the singular, but it applies only to translated entries.
    // The fallback texts are English, so 21 is plural here.
    EXPECT_EQ(catalog.GetPluralString("{0} coin", "{0} coins", 21), "{0} coins");
    EXPECT_EQ(catalog.GetString(""), "") << "the header is not a translation";
}

TEST(CatalogReader, FormsBeyondTheTranslationsFallBackToTheLast) {
    // The rule names three forms but the entry carries two, and the rule may answer beyond nplurals.
    Catalog catalog = ReadOk(
        WriteMo({{"", Testing::Header("nplurals=3; plural=n;")}, {Nul("apple", "apples"), Nul("яблоко", "яблока")}}));
    EXPECT_EQ(catalog.GetPluralString("apple", "apples", 0), "яблоко");
    EXPECT_EQ(catalog.GetPluralString("apple", "apples", 1), "яблока");
    // The rule answers form 2, the entry holds forms 0 and 1, and the index is held to the last
    // one. 99 ends up there in the same way, though it also exceeds nplurals.
    EXPECT_EQ(catalog.GetPluralString("apple", "apples", 2), "яблока");
    EXPECT_EQ(catalog.GetPluralString("apple", "apples", 99), "яблока");
}

TEST(CatalogReader, WithoutPluralFormsTheEnglishRuleApplies) {
    // The only entry is not a header, so there is no Plural-Forms line and the default of two
    // forms, singular for exactly 1, is used.
    Catalog catalog = ReadOk(WriteMo({{Nul("day", "days"), Nul("Tag", "Tage")}}));
    EXPECT_EQ(catalog.Plural().Count(), 2);
    EXPECT_EQ(catalog.GetPluralString("day", "days", 1), "Tag");
    EXPECT_EQ(catalog.GetPluralString("day", "days", 3), "Tage");
}

TEST(CatalogReader, FirstOfTwoEqualKeysWins) {
    // WriteMo keeps both entries in the order given, so the reader really meets the duplicate key;
    // the later one is dropped, not merged.
    Catalog catalog = ReadOk(WriteMo({{"Ok", "first"}, {"Ok", "second"}}));
    EXPECT_EQ(catalog.GetString("Ok"), "first");
    EXPECT_EQ(catalog.Messages().size(), 1u);
}

TEST(CatalogReader, EveryTruncationIsRefused) {
    const auto whole = WriteMo(RussianEntries());
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // Each prefix gets a buffer of its own, so a read past the cut leaves the vector instead
        // of quietly landing in the rest of the full catalog.
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        auto catalog = Catalog::Read(cut);
        // The last string's terminating NUL is not needed, so only the final byte may go unnoticed.
        if (size + 1 < whole.size()) {
            EXPECT_FALSE(catalog) << size;
        }
        if (!catalog) {
            EXPECT_FALSE(catalog.Error().empty());
        }
    }
}

TEST(CatalogReader, LyingTablesAndOffsetsAreRefused) {
    const auto good = WriteMo(RussianEntries());
    // Returns a copy of the good catalog with one little-endian word replaced, so a case differs
    // from valid input in a single field.
    auto with = [&](std::size_t at, std::uint32_t value) {
        auto bytes = good;
        Testing::PutWord(bytes, at, value);
        return bytes;
    };
    // Mirrors the layout of WriteMo: a header of 28 bytes, then 8 bytes per string, length before
    // offset. Six entries put the translations at 28 + 48 = 76. So originals + 8 is the length of
    // string 1, originals + 12 its offset, and translations + 4 the offset of string 0.
    const std::size_t originals = 28, translations = 28 + 8 * RussianEntries().size();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // Several values are chosen to wrap in 32-bit arithmetic. With a count of 0xffffffff, 28 + 8 *
    // count comes to 20 and would look as if it fitted; a table at 0xfffffff0 with 48 bytes would
    // end at 32. The bounds checks have to hold without such sums wrapping. The revision's major
    // number sits in the upper 16 bits, so 2u << 16 is revision 2.
    const Case cases[] = {
        {"bad magic", with(0, 0x12345678), "bad magic number"},
        {"newer revision", with(4, 2u << 16), "Unsupported catalog revision 2"},
        {"count past the end", with(8, 1000), "string tables lie outside"},
        {"huge count", with(8, 0xffffffff), "string tables lie outside"},
        {"originals table outside", with(12, 0xfffffff0), "string tables lie outside"},
        {"translations table outside", with(16, static_cast<std::uint32_t>(good.size() - 4)),
         "string tables lie outside"},
        {"length past the end", with(originals + 8, 0x7fffffff), "string 1 lies outside"},
        {"offset past the end", with(originals + 12, static_cast<std::uint32_t>(good.size())), "string 1 lies outside"},
        {"offset and length wrap", with(translations + 4, 0xffffffff), "string 0 lies outside"},
    };
    for (const auto& c : cases) {
        auto catalog = Catalog::Read(c.bytes);
        // Stops the test here if the read succeeds, because the next line needs an error to look
        // at.
        ASSERT_FALSE(catalog) << c.what;
        EXPECT_NE(catalog.Error().find(c.error), std::string::npos) << c.what << ": " << catalog.Error();
    }
    // Revision 1 (minor numbers too) is the same layout.
    EXPECT_TRUE(Catalog::Read(with(4, 1u << 16 | 1u)));
}

TEST(CatalogReader, ABadPluralRuleFallsBackToTheDefaultRuleAndIsLogged) {
    // The faults are, in turn, an expression that breaks off, a form count of zero, a missing
    // count, a missing expression, a count that is not a number, and a count of 101, which is
    // refused as well.
    for (const char* forms : {"nplurals=3; plural=n %;", "nplurals=0; plural=0;", "plural=n != 1;", "nplurals=2;",
                              "nplurals=two; plural=n;", "nplurals=101; plural=n;"}) {
        SCOPED_TRACE(forms);
        // Created anew for each rule, so the count of one line below belongs to this rule alone.
        // It also covers the lookups, which must not log again.
        Engine::LogCapture log(Engine::LogLevel::Warning);
        auto catalog = Catalog::Read(
            WriteMo({{"", Testing::Header(forms)}, {"a", "b"}, {Nul("{0} star", "{0} stars"), Nul("one", "many")}}));
        ASSERT_TRUE(catalog) << catalog.Error();
        EXPECT_EQ(catalog.Value().GetString("a"), "b");
        // The rule is replaced as a whole: the 3 from the first case does not survive beside the
        // default expression.
        EXPECT_EQ(catalog.Value().Plural().Count(), 2);
        EXPECT_EQ(catalog.Value().GetPluralString("{0} star", "{0} stars", 1), "one");
        EXPECT_EQ(catalog.Value().GetPluralString("{0} star", "{0} stars", 0), "many");
        EXPECT_EQ(catalog.Value().GetPluralString("{0} star", "{0} stars", 5), "many");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("plural rule"), std::string::npos) << log.Lines()[0];
    }
}

TEST(CatalogReader, RandomDamageNeverReadsOutside) {
    // Flipping bytes anywhere gives a catalog or an error, never a read past the data (the sanitizer checks).
    const auto good = WriteMo(RussianEntries());
    std::uint32_t seed = 12345;
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same damage on
    // each run, so a failure can be repeated.
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 2000; ++round) {
        auto bytes = good;
        // The first 80 bytes hold the header, the originals table (28 to 75) and the first word of
        // the translations table, so the damage hits counts, lengths and offsets rather than text.
        for (int flips = 0; flips < 3; ++flips) bytes[next() % 80] = static_cast<std::uint8_t>(next() >> 16);
        auto catalog = Catalog::Read(bytes);
        // A damaged catalog that still reads is also queried, so that the plural lookup works on
        // whatever was accepted.
        if (catalog) (void)catalog.Value().GetPluralString("{0} star", "{0} stars", round);
    }
}

}  // namespace
}  // namespace I18n
