#pragma once
// The engine's log: levels, numbered placeholders ("{0}"), standard output by default.
// Listeners see every line at or above the current level, for as long as their connection lasts; tests use
// LogCapture. Lines may come from other threads: a listener is called under the log's lock, and once its
// connection has ended (on any thread) it is called no more.
//
// Text arguments often come from outside (file contents, server replies, names), so each is cleaned before it
// goes in: control characters (line breaks, terminal escapes, C1 controls) become "\n", "\t" or "\x1b", and
// a text longer than MaxArgumentLength is cut, saying how much was left out. One call is always one line.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/Connection.h"

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

const char* ToString(LogLevel level);
// "debug", "info", "warning", "error", "none"; false when the text names no level.
bool ParseLogLevel(std::string_view text, LogLevel& level);

class Log {
public:
    static constexpr std::size_t MaxArgumentLength = 300;

    // A text argument as the log writes it: control characters escaped, cut to MaxArgumentLength bytes (never
    // inside a UTF-8 sequence).
    static std::string CleanArgument(std::string_view text);

    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }
    // Standard output is on unless turned off (tests keep their output quiet this way).
    static void SetConsole(bool on);

    static Connection AddListener(Listener listener);

    static void Write(LogLevel level, const std::string& message);

    template <class... Args>
    static void Debug(std::string_view format, const Args&... args) {
        Emit(LogLevel::Debug, format, args...);
    }
    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        Emit(LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Emit(LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        Emit(LogLevel::Error, format, args...);
    }
    // An exception entry: its message at error level.
    static void Exception(const std::exception& e);

    // Formats with numbered placeholders; a format that does not fit its arguments is kept as written.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            try {
                const std::tuple<decltype(Argument(args))...> cleaned(Argument(args)...);
                return std::apply(
                    [&](const auto&... values) {
                        return fmt::vformat(fmt::string_view(format.data(), format.size()),
                                            fmt::make_format_args(values...));
                    },
                    cleaned);
            } catch (const fmt::format_error&) {
                return std::string(format);
            }
        }
    }

private:
    // Texts are cleaned copies; everything else is passed through as it is.
    template <class T>
    static auto Argument(const T& value)
        -> std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, const T&> {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) return CleanArgument(value);
        else return value;
    }

    template <class... Args>
    static void Emit(LogLevel level, std::string_view format, const Args&... args) {
        if (!Enabled(level)) return;
        Write(level, Format(format, args...));
    }
};

// Collects log lines for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(LogLevel from = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    Connection _listening;
    LogLevel _previous;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace Engine
