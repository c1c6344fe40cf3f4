// tidewell: the game. Flags are listed in the README.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/Startup/Application.h"
#include "platform/engine/Log.h"

namespace {

// Written by the handlers and read by the frame loop. Every thread the program starts blocks the handled signals,
// but a library's own thread may not: lock-free atomics are safe in a handler on any thread.
std::atomic<int> quitRequested{0};
std::atomic<int> pauseRequest{0};  // 1 pause, 2 resume
static_assert(std::atomic<int>::is_always_lock_free);

// The first quit signal asks for a clean quit between frames; a second one ends the program at once (every
// store on disk is replaced whole, so nothing is left half written).
extern "C" void OnQuitSignal(int signal) {
    if (quitRequested.exchange(1) != 0) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        ::sigaction(signal, &fallback, nullptr);
        ::raise(signal);
    }
}
extern "C" void OnPauseSignal(int signal) { pauseRequest.store(signal == SIGUSR1 ? 1 : 2); }

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

void InstallSignalHandlers() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) Handle(signal, OnQuitSignal);
    Handle(SIGUSR1, OnPauseSignal);
    Handle(SIGUSR2, OnPauseSignal);
    // A closed pipe or a full file-size limit fails the write, which is reported, instead of ending the program.
    Handle(SIGPIPE, SIG_IGN);
    Handle(SIGXFSZ, SIG_IGN);
}

struct Flags {
    bool headless = false;
    bool fast = false;
    std::string dataDir;
    std::string configDir = TIDEWELL_ASSETS_DIR;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string screenshot;
    Engine::LogLevel logLevel = Engine::LogLevel::Info;
};

constexpr std::string_view UsageText =
    "usage: tidewell [--headless] [--fast] [--data-dir DIR] [--assets-dir DIR] [--frames N]\n"
    "                [--seconds S] [--screenshot PATH] [--log-level debug|info|warning|error|none] [--help]\n";

int Usage(std::string_view problem) {
    std::cerr << "tidewell: " << problem << "\n" << UsageText;
    return 2;
}

// The whole text must be the number.
template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// Why a screenshot could not be written to `path`, found before the run rather than after it.
std::optional<std::string> ScreenshotProblem(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return path.string() + " is a folder";
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error)) return "the folder " + folder.string() + " does not exist";
    if (::access(folder.c_str(), W_OK) != 0) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
    if (std::filesystem::exists(path, error) && ::access(path.c_str(), W_OK) != 0)
        return "cannot write " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

std::optional<Flags> Parse(int argc, char** argv, int& status) {
    Flags flags;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << UsageText;
            status = 0;
            return std::nullopt;
        }
        if (arg == "--headless") {
            flags.headless = true;
        } else if (arg == "--fast") {
            flags.fast = true;
        } else if (arg == "--data-dir" || arg == "--assets-dir" || arg == "--frames" || arg == "--seconds" ||
                   arg == "--log-level" || arg == "--screenshot") {
            if (i + 1 >= argc) {
                status = Usage(std::string(arg) + " needs a value");
                return std::nullopt;
            }
            const std::string value = argv[++i];
            if (value.empty()) {
                status = Usage(std::string(arg) + " needs a value that is not empty");
                return std::nullopt;
            }
            if (arg == "--data-dir") {
                flags.dataDir = value;
            } else if (arg == "--assets-dir") {
                flags.configDir = value;
            } else if (arg == "--frames") {
                long long frames = 0;
                if (!ParseNumber(value, frames) || frames < 0) {
                    status = Usage("--frames takes a whole number of at least 0, not \"" + value + "\"");
                    return std::nullopt;
                }
                flags.frames = frames;
            } else if (arg == "--seconds") {
                double seconds = 0;
                if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                    status = Usage("--seconds takes a finite number of at least 0, not \"" + value + "\"");
                    return std::nullopt;
                }
                flags.seconds = seconds;
            } else if (arg == "--screenshot") {
                if (auto problem = ScreenshotProblem(value)) {
                    status = Usage("--screenshot: " + *problem);
                    return std::nullopt;
                }
                flags.screenshot = value;
            } else if (!Engine::ParseLogLevel(value, flags.logLevel)) {
                status = Usage("unknown log level " + value);
                return std::nullopt;
            }
        } else {
            status = Usage("unknown flag " + std::string(arg));
            return std::nullopt;
        }
    }
    // Each says when the run ends: with both, one would be dropped unsaid.
    if (flags.frames && flags.seconds) {
        status = Usage("--frames and --seconds each end the run; give one of them");
        return std::nullopt;
    }
    return flags;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    auto flags = Parse(argc, argv, status);
    if (!flags) return status;
    Engine::Log::SetLevel(flags->logLevel);

    InstallSignalHandlers();

    try {
        Tidewell::ApplicationOptions options;
        options.DataFolder = flags->dataDir;
        options.AssetsFolder = flags->configDir;
        options.Timing = flags->fast ? Engine::TimingMode::Virtual : Engine::TimingMode::Real;
        options.Target = flags->headless ? Render::RenderTarget::Offscreen : Render::RenderTarget::Window;
        Tidewell::Application application(options);
        auto& runtime = application.GetRuntime();
        // Signals arrive at any moment; the frame loop looks at them between frames.
        auto signals = runtime.AddPump([&runtime] {
            if (quitRequested.load() != 0) runtime.Quit();
            // Taken and cleared at once, so a request that arrives meanwhile is not lost.
            if (const int request = pauseRequest.exchange(0); request != 0) runtime.SetPaused(request == 1);
        });
        Engine::Log::Info("Tidewell {0} starts{1}", TIDEWELL_VERSION,
                          runtime.Mode() == Engine::TimingMode::Virtual ? " in virtual time" : "");
        application.Start();
        if (flags->frames) {
            for (long long i = 0; i < *flags->frames && !runtime.QuitRequested(); ++i) runtime.Step();
        } else if (flags->seconds) {
            const double end = runtime.GetClock().RealtimeSinceStartup() + *flags->seconds;
            runtime.RunUntil(
                [&] { return runtime.QuitRequested() || runtime.GetClock().RealtimeSinceStartup() >= end; }, INT64_MAX);
        } else {
            runtime.Run();
        }
        if (application.Failed()) return 1;
        if (!flags->screenshot.empty() && !application.SaveScreenshot(flags->screenshot)) return 1;
        return 0;
    } catch (const std::exception& e) {
        Engine::Log::Error("{0}", e.what());
        return 1;
    }
}
