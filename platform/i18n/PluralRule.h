#pragma once
// A catalog's plural rule, from its header line "Plural-Forms: nplurals=3; plural=EXPR;": how many plural
// forms its translations carry and which one a count takes. Without such a line the rule is English's
// (two forms, the second for every count but 1).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/i18n/PluralExpression.h"
#include "platform/i18n/Result.h"

namespace I18n {

class PluralRule {
public:
    static constexpr int MaxForms = 100;

    PluralRule();
    // The value of the Plural-Forms header field: "nplurals=N; plural=EXPR;" (N from 1 to MaxForms).
    static Result<PluralRule> Parse(std::string_view forms);

    int Count() const { return _count; }
    // The form for a count: a negative count takes the form of its magnitude; an index the expression gives
    // beyond the last form is the last form.
    std::size_t Index(std::int64_t n) const;

private:
    PluralRule(int count, PluralExpression expression);

    int _count;
    PluralExpression _expression;
};

}  // namespace I18n
