#pragma once
// The outcome of reading JSON: success, or what went wrong and where.
#include <cstddef>
#include <string>
#include <utility>

namespace Json {

class [[nodiscard]] Result {
public:
    Result() = default;  // success

    // `line` and `column` (from 1) locate a syntax error in the text; 0 when the text itself parsed.
    static Result Failure(std::string message, std::size_t line = 0, std::size_t column = 0) {
        Result result;
        result._ok = false;
        result._error = std::move(message);
        result._line = line;
        result._column = column;
        return result;
    }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    // "Malformed JSON at line 3, column 7: ...", "Stats.Health.Value: expected number", ...
    const std::string& Error() const { return _error; }
    std::size_t Line() const { return _line; }
    std::size_t Column() const { return _column; }

private:
    bool _ok = true;
    std::string _error;
    std::size_t _line = 0;
    std::size_t _column = 0;
};

}  // namespace Json
