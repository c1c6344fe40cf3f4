#include "platform/json/Naming.h"

namespace Json {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Lower-cases the leading run of capitals, leaving the last one of a run that starts a new word:
// "MaxHealth" -> "maxHealth", "ID" -> "id", "HTTPStatus" -> "httpStatus".
std::string ToCamelCase(std::string_view name) {
    std::string result(name);
    if (result.empty() || !IsUpper(result[0])) return result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i == 1 && !IsUpper(result[i])) break;
        const bool hasNext = i + 1 < result.size();
        if (i > 0 && hasNext && !IsUpper(result[i + 1])) {
            if (result[i + 1] == ' ') result[i] = ToLower(result[i]);
            break;
        }
        result[i] = ToLower(result[i]);
    }
    return result;
}

// Words split where a lower-case letter meets a capital, or where a run of capitals meets a lower-case letter.
std::string ToSnakeCase(std::string_view name) {
    enum class State { Start, Lower, Upper, NewWord };
    std::string result;
    result.reserve(name.size() + 4);
    State state = State::Start;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ' ') {
            if (state != State::Start) state = State::NewWord;
        } else if (IsUpper(c)) {
            if (state == State::Upper) {
                if (i > 0 && i + 1 < name.size()) {
                    const char next = name[i + 1];
                    if (!IsUpper(next) && next != '_') result += '_';
                }
            } else if (state == State::Lower || state == State::NewWord) {
                result += '_';
            }
            result += ToLower(c);
            state = State::Upper;
        } else if (c == '_') {
            result += '_';
            state = State::Start;
        } else {
            if (state == State::NewWord) result += '_';
            result += c;
            state = State::Lower;
        }
    }
    return result;
}

std::string ToSnakeCaseEachCapital(std::string_view name) {
    std::string result;
    result.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && IsUpper(name[i])) result += '_';
        result += ToLower(name[i]);
    }
    return result;
}

}  // namespace

std::string ApplyNaming(Naming naming, std::string_view name) {
    switch (naming) {
        case Naming::Exact:
            return std::string(name);
        case Naming::CamelCase:
            return ToCamelCase(name);
        case Naming::SnakeCase:
            return ToSnakeCase(name);
        case Naming::SnakeCaseEachCapital:
            return ToSnakeCaseEachCapital(name);
    }
    return std::string(name);
}

}  // namespace Json
