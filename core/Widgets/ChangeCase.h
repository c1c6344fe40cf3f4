#pragma once
// Letter-case conversions of identifiers.
#include <string>
#include <string_view>

namespace Tidewell {

class ChangeCase {
public:
    // "LevelId" -> "level_id", "ABC" -> "a_b_c": an underscore before every upper-case letter but the first
    // character, then all lower case. ASCII letters only; other characters pass through.
    static std::string CamelCaseToSnakeCase(std::string_view text);
};

}  // namespace Tidewell
