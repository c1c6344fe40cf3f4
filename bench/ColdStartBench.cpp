// A cold start of the real program, headless, to the interactive lobby with an existing profile: the wall time
// from the process's start to the log line of the lobby's appearance, and the process's peak resident memory
// then. The profile comes from one in-process road played once (level 1 won, the lobby reached); each
// iteration starts the program on a fresh copy of it. On virtual time the waits of the start cost frames only;
// on real time they are what a player waits.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/app/Road.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the program logs once a scene takes input.
constexpr const char* LobbyAppeared = "Scene Lobby appeared";

// The data folder of a player who won level 1 and came back to the lobby; made once.
const fs::path* PreparedData() {
    static TestKit::TempFolder root{"cold-start"};
    static const std::optional<fs::path> prepared = []() -> std::optional<fs::path> {
        Engine::Log::SetConsole(false);
        const fs::path data = root / "profile";
        bool reached = false;
        {
            Tidewell::Testing::Road road(data);
            reached = road.Start();
            // A new player online gets level 1 at once, whatever this machine's network.
            road.App().GetDevice().ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            reached = reached && road.RunUntilAppeared("Game", 30) &&
                      road.RunUntilWindow("CompleteLevelWindow", 1200) &&
                      road.Press("/UI/WindowsManager/CompleteLevelWindow/Content/SubmitButton") &&
                      road.RunUntilAppeared("Lobby", 30) && road.Profile().Level == 2;
        }
        Engine::Log::SetConsole(true);
        return reached ? std::optional(data) : std::nullopt;
    }();
    return prepared ? &*prepared : nullptr;
}

// The peak resident size so far, in KiB; nullopt when the process is gone.
std::optional<long> PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return std::nullopt;
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    std::string error;
};

// Starts the program on `data` and reads its output until the lobby's line; then ends it.
Run StartToLobby(const fs::path& data, bool virtualTime) {
    Run run;
    int out[2];
    if (::pipe(out) != 0) return {0, 0, "no pipe"};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args{TIDEWELL_PROGRAM, "--headless", "--data-dir", data.string()};
    if (virtualTime) args.emplace_back("--fast");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {0, 0, "cannot start " + args[0]};
    }

    std::FILE* output = ::fdopen(out[0], "r");
    std::string tail;  // the last lines, for an error
    bool appeared = false;
    char buffer[4096];
    while (!appeared && std::fgets(buffer, sizeof buffer, output) != nullptr) {
        const std::string line = buffer;
        appeared = line.find(LobbyAppeared) != std::string::npos;
        tail += line;
        if (tail.size() > 2000) tail.erase(0, tail.size() - 2000);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (auto peak = PeakKiB(pid)) run.peakKiB = *peak;

    ::kill(pid, SIGTERM);  // a clean quit between frames
    // The program goes on logging until it quits; a full pipe must not hold it.
    while (std::fgets(buffer, sizeof buffer, output) != nullptr) {}
    std::fclose(output);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (run.peakKiB == 0) run.peakKiB = usage.ru_maxrss;
    if (!appeared) run.error = "the lobby never appeared; the program said:\n" + tail;
    return run;
}

void ColdStartToLobby(benchmark::State& state) {
    const fs::path* prepared = PreparedData();
    if (prepared == nullptr) {
        state.SkipWithError("the road to the lobby could not be played to prepare the profile");
        return;
    }
    const bool virtualTime = state.range(0) != 0;
    TestKit::TempFolder work{"cold-start-run"};
    double peakKiB = 0;
    for (auto _ : state) {
        const fs::path data = work / "data";
        fs::remove_all(data);
        fs::copy(*prepared, data, fs::copy_options::recursive);
        const Run run = StartToLobby(data, virtualTime);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        peakKiB += static_cast<double>(run.peakKiB);
    }
    state.counters["peak_MiB"] = benchmark::Counter(peakKiB / 1024, benchmark::Counter::kAvgIterations);
    state.SetLabel(virtualTime ? "virtual time" : "real time");
}

}  // namespace

BENCHMARK(ColdStartToLobby)->ArgName("virtual")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
