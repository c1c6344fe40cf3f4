/*
 * Reads the two settings of a Plural-Forms value and maps counts to form indices. Parse finds both
 * settings, checks the number of forms and only then compiles the expression, so a rule exists
 * only with a count from 1 to MaxForms and a parsed expression. Index relies on that count being
 * at least 1.
 */
#include "platform/i18n/PluralRule.h"

#include <string>

namespace I18n {

namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The value of "name=" inside a "name=value; name=value;" list, up to its ";" (or the end).
bool FindSetting(std::string_view forms, std::string_view name, std::string_view& value) {
    std::size_t start = 0;
    // A trailing ";" leaves start equal to the size, which gives one last empty item; the next
    // step goes past the size and ends the loop.
    while (start <= forms.size()) {
        auto end = forms.find(';', start);
        if (end == std::string_view::npos) end = forms.size();
        auto item = Trim(forms.substr(start, end - start));
        auto equals = item.find('=');
        // The whole name is compared, so "plural" does not match "nplurals". Splitting at the
        // first "=" keeps "n==1" intact in "plural=n==1".
        if (equals != std::string_view::npos && Trim(item.substr(0, equals)) == name) {
            value = Trim(item.substr(equals + 1));
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

PluralRule::PluralRule() : PluralRule(2, PluralExpression::Parse("n != 1").Value()) {}

PluralRule::PluralRule(int count, PluralExpression expression) : _count(count), _expression(std::move(expression)) {}

Result<PluralRule> PluralRule::Parse(std::string_view forms) {
    auto fail = [&](const std::string& why) {
        return Result<PluralRule>::Failure("Bad Plural-Forms \"" + std::string(forms) + "\": " + why);
    };
    std::string_view countText, expressionText;
    if (!FindSetting(forms, "nplurals", countText)) return fail("no nplurals");
    if (!FindSetting(forms, "plural", expressionText)) return fail("no plural");
    int count = 0;
    // At most three digits, so the conversion below cannot overflow an int.
    if (countText.empty() || countText.size() > 3 ||
        countText.find_first_not_of("0123456789") != std::string_view::npos)
        return fail("nplurals is not a number");
    for (char c : countText) count = count * 10 + (c - '0');
    if (count < 1 || count > MaxForms) return fail("nplurals is out of range");
    auto expression = PluralExpression::Parse(expressionText);
    if (!expression) return fail(expression.Error());
    return PluralRule(count, std::move(expression).Value());
}

std::size_t PluralRule::Index(std::int64_t n) const {
    // The magnitude, without overflow for the lowest value.
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::uint64_t index = _expression.Evaluate(magnitude);
    auto last = static_cast<std::uint64_t>(_count - 1);
    // With two forms, an expression result of 5 becomes index 1.
    return static_cast<std::size_t>(index > last ? last : index);
}

}  // namespace I18n
