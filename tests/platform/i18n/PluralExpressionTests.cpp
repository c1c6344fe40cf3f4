/*
 * Runs plural-form expressions through Parse and Evaluate, then checks the rule that wraps one as
 * a header field. The first test walks a table of expression, count and expected result; the
 * second feeds Parse texts that must come back as a failure with a non-empty error, and ends with
 * one nested as deep as is allowed. The last test reads whole "nplurals=...; plural=...;" fields
 * and checks how PluralRule turns a count into an index that stays below its number of forms.
 */
#include "platform/i18n/PluralExpression.h"
#include "platform/i18n/PluralRule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace I18n {
namespace {

struct Case {
    const char* expression;
    std::uint64_t n;
    std::uint64_t expected;
};

TEST(PluralExpression, EvaluatesTheOperatorsOfPluralRules) {
    // The last two digits override the last one. 111 ends in 1, but 111%100 is 11, so it falls
    // through to 2; 112 ends in 2, but 112%100 is 12, neither below 10 nor at least 20, so it is 2
    // as well; 122 gives 22 and so 1.
    const char* russian = "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2";
    // Only n==1 itself gives 0 here, so 21 gives 2 where the expression above gives 0.
    const char* polish = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
    // A chain of conditionals that must group to the right: 103%100 is 3 and gives 3, 111%100 is
    // 11 and gives 4, 100%100 is 0 and reaches the final 5.
    const char* arabic = "n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5";
    // Several rows tell one grouping from another: "7 % 4 * 2" is (7 % 4) * 2 = 6, while 7 % (4 *
    // 2) would be 7; "1 || 0 && 0" is 1 only if && binds tighter.
    const Case cases[] = {
        {"0", 7, 0},
        {"n", 7, 7},
        {"n != 1", 1, 0},
        {"n != 1", 2, 1},
        {"n>1", 1, 0},
        {"(n > 1)", 2, 1},
        {russian, 1, 0},
        {russian, 2, 1},
        {russian, 5, 2},
        {russian, 11, 2},
        {russian, 21, 0},
        {russian, 111, 2},
        {russian, 112, 2},
        {russian, 122, 1},
        {russian, 1'000'000'000'001, 0},
        {polish, 1, 0},
        {polish, 22, 1},
        {polish, 21, 2},
        {polish, 12, 2},
        {arabic, 0, 0},
        {arabic, 2, 2},
        {arabic, 103, 3},
        {arabic, 111, 4},
        {arabic, 100, 5},
        // Precedence and associativity as in C.
        {"1 + 2 * 3", 0, 7},
        {"(1 + 2) * 3", 0, 9},
        {"10 - 3 - 2", 0, 5},
        {"100 / 10 / 5", 0, 2},
        {"7 % 4 * 2", 0, 6},
        {"1 || 0 && 0", 0, 1},
        {"n == 1 == 1", 1, 1},
        {"!n", 0, 1},
        {"!n", 5, 0},
        {"!!n", 5, 1},
        {"!n == 0", 3, 1},
        {"n < 2 ? 0 : n < 5 ? 1 : 2", 3, 1},
        {"0 ? 1 : 0 ? 2 : 3", 0, 3},
        {"n <= 2", 2, 1},
        {"n >= 3", 2, 0},
        // Division by zero gives 0; unsigned arithmetic wraps.
        {"n / 0", 5, 0},
        {"n % 0", 5, 0},
        {"n / (n - n)", 5, 0},
        {"0 - 1", 0, std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551615 + 2", 0, 1},
        {"  n\t%\n10 ", 23, 3},
    };
    for (const auto& c : cases) {
        auto parsed = PluralExpression::Parse(c.expression);
        // Ends the test at the first text that does not parse, before Value() is asked of a failed
        // result.
        ASSERT_TRUE(parsed) << c.expression << ": " << parsed.Error();
        EXPECT_EQ(parsed.Value().Evaluate(c.n), c.expected) << c.expression << " for n = " << c.n;
    }
}

TEST(PluralExpression, RefusesWhatIsNotAnExpression) {
    const std::string deepParentheses = std::string(1000, '(') + "n" + std::string(1000, ')');
    const std::string deepNot = std::string(100000, '!') + "n";
    std::string longChain = "n";
    // No brackets here, yet 200 additions in a row must be refused too, so the bound covers more
    // than parentheses.
    for (int i = 0; i < 200; ++i) longChain += "+n";
    std::string deepConditional;
    for (int i = 0; i < 100; ++i) deepConditional += "n ? 1 : ";
    deepConditional += "0";
    // The literal 18446744073709551616 is one above the 64-bit maximum and is refused, although a
    // sum that passes the maximum wraps. The explicit length 4 keeps the zero byte and what
    // follows it; without it the text would be plain "n", which is valid.
    const std::string hostile[] = {
        "",
        " ",
        "n +",
        "+ n",
        "n n",
        "(n",
        "n)",
        "()",
        "n ? 1",
        "n ? 1 :",
        ": 1",
        "x",
        "N",
        "n = 1",
        "n === 1",
        "n & 1",
        "n | 1",
        "-1",
        "n ** 2",
        "1.5",
        "18446744073709551616",
        "99999999999999999999999",
        "n;",
        "n\x04",
        std::string("n\0+1", 4),
        deepParentheses,
        deepNot,
        longChain,
        deepConditional,
        std::string(5000, ' ') + "n",
    };
    for (const auto& text : hostile) {
        auto parsed = PluralExpression::Parse(text);
        EXPECT_FALSE(parsed) << "accepted: " << text.substr(0, 60);
        if (!parsed) {
            EXPECT_FALSE(parsed.Error().empty());
        }
    }
    // Just inside the bounds still parses.
    std::string nested =
        std::string(PluralExpression::MaxDepth - 1, '(') + "n" + std::string(PluralExpression::MaxDepth - 1, ')');
    // The message is built only when the check fails, so Error() is not asked of a successful
    // parse.
    EXPECT_TRUE(PluralExpression::Parse(nested)) << PluralExpression::Parse(nested).Error();
}

TEST(PluralRule, ReadsTheHeaderFieldAndClampsItsIndex) {
    auto rule = PluralRule::Parse(
        " nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
        "(n%100<10 || n%100>=20) ? 1 : 2);");
    ASSERT_TRUE(rule) << rule.Error();
    EXPECT_EQ(rule.Value().Count(), 3);
    EXPECT_EQ(rule.Value().Index(21), 0u);
    // The magnitude 2 ends in 2 and 2%100 is below 10, hence form 1.
    EXPECT_EQ(rule.Value().Index(-2), 1u) << "a negative count takes the form of its magnitude";

    auto wide = PluralRule::Parse("nplurals=2; plural=n*1000;");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide.Value().Index(0), 0u);
    // n*1000 gives 1000 for one item, far past the two forms, so the index becomes 2 - 1 = 1.
    EXPECT_EQ(wide.Value().Index(1), 1u) << "an index beyond the forms is the last form";

    auto withoutSemicolon = PluralRule::Parse("nplurals=1; plural=0");
    ASSERT_TRUE(withoutSemicolon);
    EXPECT_EQ(withoutSemicolon.Value().Index(12), 0u);

    // A rule built without a header has two forms and gives form 0 for one and form 1 for zero.
    PluralRule english;
    EXPECT_EQ(english.Count(), 2);
    EXPECT_EQ(english.Index(1), 0u);
    EXPECT_EQ(english.Index(0), 1u);
}

}  // namespace
}  // namespace I18n
