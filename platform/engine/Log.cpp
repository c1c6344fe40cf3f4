/*
 * Filters messages by level and sends those that pass to the console and to the registered
 * listeners, in one critical section. The level and the console switch are atomics read without
 * the lock, while the listener table is touched only under its mutex. Text from outside can be
 * escaped first so that it stays on one line. A capture object plugs in as an ordinary listener,
 * lowers or raises the shared level while it lives and puts the old one back at its end.
 */
#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>

namespace Engine {

namespace {

// The listeners and the console, under one lock: a failed clock sync may log from another thread.
struct LogListeners final : detail::ListenerRegistry {
    mutable std::mutex mutex;
    // Ordered by id, so listeners are called in the order they were added.
    std::map<std::uint64_t, Log::Listener> listeners;
    // Ids are not reused, so an old connection cannot drop a newer listener.
    std::uint64_t nextId = 1;

    void Drop(std::uint64_t id) override {
        std::lock_guard lock(mutex);
        listeners.erase(id);
    }
    bool Has(std::uint64_t id) const override {
        std::lock_guard lock(mutex);
        return listeners.count(id) > 0;
    }
};

struct LogState {
    std::atomic<LogLevel> level{LogLevel::Info};
    std::atomic<bool> console{true};
    // Shared because each Connection is given this pointer along with its id.
    std::shared_ptr<LogListeners> output = std::make_shared<LogListeners>();
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::None:
            return "none";
    }
    return "?";
}

// Matches the exact lower-case names; on false, `level` is left as it was.
bool ParseLogLevel(std::string_view text, LogLevel& level) {
    for (auto candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::None}) {
        if (text == ToString(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

// The limit counts input bytes, before escaping, so the result can be longer than
// MaxArgumentLength.
std::string Log::CleanArgument(std::string_view text) {
    std::size_t keep = text.size();
    if (keep > MaxArgumentLength) {
        keep = MaxArgumentLength;
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;  // a whole character
    }
    std::string out;
    out.reserve(keep + 16);
    for (std::size_t i = 0; i < keep; ++i) {
        // Unsigned, because a plain char may be negative and bytes from 0x80 up would then pass
        // for control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            // An escape byte, 0x1B, comes out as the four characters \x1b.
            out += fmt::format("\\x{:02x}", c);
        } else if (c == 0xC2 && i + 1 < keep && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));  // U+0080 to U+009F
        } else {
            out += static_cast<char>(c);
        }
    }
    if (keep < text.size()) out += fmt::format("... ({} more bytes)", text.size() - keep);
    return out;
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }
void Log::SetConsole(bool on) { State().console = on; }

Connection Log::AddListener(Listener listener) {
    auto& output = *State().output;
    std::lock_guard lock(output.mutex);
    const auto id = output.nextId++;
    output.listeners.emplace(id, std::move(listener));
    return Connection(State().output, id);
}

void Log::Write(LogLevel level, const std::string& message) {
    auto& state = State();
    // Tested before locking, so a filtered message costs no lock. None is a threshold, not a kind
    // of message, and is dropped.
    if (level < state.level.load() || level == LogLevel::None) return;
    auto& output = *state.output;
    // One lock over console and listeners gives them all the same order of messages. It is not
    // recursive: a listener must not log, or add or drop a listener, while being called.
    std::lock_guard lock(output.mutex);
    if (state.console) {
        std::FILE* out = stdout;
        std::fprintf(out, "[%s] %s\n", ToString(level), message.c_str());
        std::fflush(out);
    }
    for (auto& [id, listener] : output.listeners) listener(level, message);
}

// The text of an exception may hold line breaks, so it is escaped like an argument.
void Log::Exception(const std::exception& e) { Write(LogLevel::Error, CleanArgument(e.what())); }

// The level is global, so nested captures must end in reverse order to restore it properly. The
// listener keeps `this`, so the object must stay where it is.
LogCapture::LogCapture(LogLevel from) : _previous(Log::Level()) {
    Log::SetLevel(from);
    _listening = Log::AddListener([this](LogLevel, const std::string& line) {
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // Disconnected first, since the listener uses the lines and the mutex about to be destroyed.
    _listening.Disconnect();
    Log::SetLevel(_previous);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds 1. An empty text matches every
// line.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& line : _lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace Engine
