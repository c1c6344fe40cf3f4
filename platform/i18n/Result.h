#pragma once
// The outcome of reading outside data (a catalog, a plural rule): a value, or why there is none.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace I18n {

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}  // NOLINT: a value converts to a success

    static Result Failure(std::string error) { return Result(std::move(error), 0); }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Reading the value of a failure is a programming error.
    const T& Value() const& {
        Check();
        return *_value;
    }
    T&& Value() && {
        Check();
        return std::move(*_value);
    }
    const std::string& Error() const { return _error; }

private:
    Result(std::string error, int) : _error(std::move(error)) {}
    void Check() const {
        if (!_value) throw std::logic_error("Value of a failed result: " + _error);
    }

    std::optional<T> _value;
    std::string _error;
};

}  // namespace I18n
