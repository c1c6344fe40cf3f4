#pragma once
// How declared field names become JSON member names, chosen per read or write call.
#include <string>
#include <string_view>

namespace Json {

enum class Naming {
    // Keys are the declared names, case-sensitive.
    Exact,
    // "MaxHealth" is written "maxHealth"; members are matched without regard to case on read.
    CamelCase,
    // Snake case that keeps runs of capitals together: "MailID" -> "mail_id", "HTTPStatus" -> "http_status".
    SnakeCase,
    // An underscore before every capital after the first character: "MailID" -> "mail_i_d".
    SnakeCaseEachCapital,
};

// The member name that `naming` gives the declared name `name`.
std::string ApplyNaming(Naming naming, std::string_view name);

// ASCII comparison without regard to case.
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace Json
