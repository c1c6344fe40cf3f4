/*
 * Builds the snake-case text in one pass, character by character.
 */
#include "core/Widgets/ChangeCase.h"

namespace Tidewell {

std::string ChangeCase::CamelCaseToSnakeCase(std::string_view text) {
    std::string result;
    // Room for half as many underscores as characters; "ABC" needs more, and the string then grows
    // by itself.
    result.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0) result.push_back('_');
        result.push_back(upper ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return result;
}

}  // namespace Tidewell
