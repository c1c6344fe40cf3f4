#pragma once
// The outcome of reading an archive or a compressed stream: a value, or why there is none.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Archive {

// Success, or the error that stopped the operation.
class [[nodiscard]] Status {
public:
    Status() = default;
    static Status Failure(std::string error) {
        Status status;
        status._error = error.empty() ? "Unknown archive error" : std::move(error);
        return status;
    }

    bool Ok() const { return _error.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }

private:
    std::string _error;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}           // NOLINT: a value converts to a success
    Result(Status failure) : _status(std::move(failure)) {  // NOLINT: a failure converts too
        if (_status.Ok()) throw std::logic_error("Archive result made from a success without a value");
    }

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
    const std::string& Error() const { return _status.Error(); }

private:
    void Check() const {
        if (!_value) throw std::logic_error("Value of a failed archive result: " + _status.Error());
    }

    std::optional<T> _value;
    Status _status;
};

}  // namespace Archive
