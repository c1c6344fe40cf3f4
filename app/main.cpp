// tidewell: the game. Flags are listed in the README.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/Startup/Application.h"
#include "platform/engine/Log.h"

namespace {

volatile std::sig_atomic_t quitRequested = 0;
volatile std::sig_atomic_t pauseRequest = 0;  // 1 pause, 2 resume

extern "C" void OnQuitSignal(int) { quitRequested = 1; }
extern "C" void OnPauseSignal(int signal) { pauseRequest = signal == SIGUSR1 ? 1 : 2; }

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

int Usage(std::string_view problem) {
    std::cerr << "tidewell: " << problem << "\n"
              << "usage: tidewell [--headless] [--fast] [--data-dir DIR] [--assets-dir DIR] [--frames N]\n"
              << "                [--seconds S] [--screenshot PATH] [--log-level debug|info|warning|error|none]\n";
    return 2;
}

std::optional<Flags> Parse(int argc, char** argv, int& status) {
    Flags flags;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        try {
            if (arg == "--headless") flags.headless = true;
            else if (arg == "--fast") flags.fast = true;
            else if (arg == "--data-dir" || arg == "--assets-dir" || arg == "--frames" || arg == "--seconds" ||
                     arg == "--log-level" || arg == "--screenshot") {
                auto v = value();
                if (!v) {
                    status = Usage(std::string(arg) + " needs a value");
                    return std::nullopt;
                }
                if (arg == "--data-dir") flags.dataDir = *v;
                else if (arg == "--assets-dir") flags.configDir = *v;
                else if (arg == "--frames") flags.frames = std::stoll(*v);
                else if (arg == "--seconds") flags.seconds = std::stod(*v);
                else if (arg == "--screenshot") flags.screenshot = *v;
                else if (!Engine::ParseLogLevel(*v, flags.logLevel)) {
                    status = Usage("unknown log level " + *v);
                    return std::nullopt;
                }
            } else {
                status = Usage("unknown flag " + std::string(arg));
                return std::nullopt;
            }
        } catch (const std::exception&) {
            status = Usage("bad number for " + std::string(arg));
            return std::nullopt;
        }
    }
    if ((flags.frames && *flags.frames < 0) || (flags.seconds && *flags.seconds < 0)) {
        status = Usage("--frames and --seconds take a number of at least 0");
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

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGUSR1, OnPauseSignal);
    std::signal(SIGUSR2, OnPauseSignal);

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
            if (quitRequested) runtime.Quit();
            if (pauseRequest != 0) {
                runtime.SetPaused(pauseRequest == 1);
                pauseRequest = 0;
            }
        });
        Engine::Log::Info("Tidewell {0} starts{1}", TIDEWELL_VERSION,
                          runtime.Mode() == Engine::TimingMode::Virtual ? " in virtual time" : "");
        application.Start();
        if (flags->frames) {
            for (long long i = 0; i < *flags->frames && !runtime.QuitRequested(); ++i) runtime.Step();
        } else if (flags->seconds) {
            const double end = runtime.GetClock().RealtimeSinceStartup() + *flags->seconds;
            runtime.RunUntil([&] { return runtime.QuitRequested() || runtime.GetClock().RealtimeSinceStartup() >= end; },
                             INT64_MAX);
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
