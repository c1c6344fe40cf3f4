// The real program, started as a child process: its flags, its signals and its data folder lock.
#include <gtest/gtest.h>

#include "tests/app/Road.h"
#include "tests/support/FifoReader.h"
#include "tests/support/TempFolder.h"

#include "core/Player/SavePlayerProfileSignal.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/json/Json.h"
#include "platform/render/Image.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A bound on every wait, so a program that never ends fails the test instead of hanging it.
constexpr auto Patience = std::chrono::seconds(60);

// The program running with standard output and error into one pipe.
class Program {
public:
    // `inChild` runs in the child just before the program starts (limits, closed outputs).
    explicit Program(std::vector<std::string> args, const std::function<void()>& inChild = {}, bool captured = true) {
        // Everything the child needs is made before the fork: it only redirects, limits and starts the program.
        std::string program = TIDEWELL_PROGRAM;
        std::vector<char*> argv{program.data()};
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        if (!captured) ::close(fds[0]);  // nobody reads: every write fails
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            if (inChild) inChild();
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        _out = captured ? fds[0] : -1;
    }
    ~Program() {
        if (_pid > 0 && !_ended) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) ::close(_out);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Reads the output until it holds `text`; false at its end or when patience runs out.
    bool WaitFor(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (_output.find(text) == std::string::npos) {
            if (!ReadSome(deadline)) return false;
        }
        return true;
    }
    void Send(int signal) const { ::kill(_pid, signal); }
    pid_t Pid() const { return _pid; }

    // Waits for the end and returns the raw wait status.
    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (_out >= 0 && ReadSome(deadline)) {}
        int status = 0;
        while (::waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the program did not end";
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, &status, 0);
                break;
            }
            ::usleep(10000);
        }
        _ended = true;
        return status;
    }
    // The exit code, or -1 when the program ended by a signal.
    int ExitCode() {
        const int status = Wait();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Output() const { return _output; }

private:
    bool ReadSome(std::chrono::steady_clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{_out, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(_out, buffer, sizeof buffer);
        if (n <= 0) return false;
        _output.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _out = -1;
    bool _ended = false;
    std::string _output;
};

struct ProgramTest : ::testing::Test {
    TestKit::TempFolder root{"program"};
    std::string data = (root / "data").string();

    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args{"--headless", "--data-dir", data};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    // A saved profile past level 1, so a run goes to the lobby whether the device is online or not.
    void SaveAProfilePastLevelOne() {
        Engine::Log::SetConsole(false);
        {
            Tidewell::Testing::Road road(data);
            ASSERT_TRUE(road.Start());
            road.Profile().Level = 2;
            road.Project().Resolve<Tidewell::SavePlayerProfileSignal>()->Fire();
            ASSERT_EQ(StoredProfile("UsageTimer"), 0);
        }
        Engine::Log::SetConsole(true);
    }
    // A member of the profile saved in the data folder; -1 when there is none.
    std::int64_t StoredProfile(std::string_view member) const {
        Json::Value profile;
        const std::string text = Engine::PreferenceStore(fs::path(data) / "prefs.json").GetString("user_state");
        const Json::Value* value = Json::Read(text, profile) ? profile.Find(member) : nullptr;
        return value != nullptr ? value->AsInt(-1) : -1;
    }
};

TEST_F(ProgramTest, BadFlagsAreRefusedWithTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const std::vector<Case> cases = {
        {{"--frames", "12abc"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--frames", " 3"}, "--frames takes a whole number"},
        {{"--seconds", "nan"}, "--seconds takes a finite number"},
        {{"--seconds", "inf"}, "--seconds takes a finite number"},
        {{"--seconds", "1e999"}, "--seconds takes a finite number"},
        {{"--seconds", "2s"}, "--seconds takes a finite number"},
        {{"--data-dir", ""}, "--data-dir needs a value that is not empty"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "3", "--seconds", "1"}, "--frames and --seconds each end the run"},
        {{"--seconds", "1", "--frames", "3"}, "--frames and --seconds each end the run"},
        {{"--log-level", "loud"}, "unknown log level loud"},
        {{"--wobble"}, "unknown flag --wobble"},
        {{"--screenshot", root.Path().string()}, "is a folder"},
        {{"--screenshot", (root / "missing" / "shot.png").string()}, "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " '" + c.args[1] + "'" : ""));
        Program program(Args(c.args));
        EXPECT_EQ(program.ExitCode(), 2) << program.Output();
        EXPECT_NE(program.Output().find(c.said), std::string::npos) << program.Output();
        EXPECT_NE(program.Output().find("usage: tidewell"), std::string::npos) << program.Output();
        EXPECT_EQ(program.Output().find("starts"), std::string::npos) << "refused before the start";
    }
}

TEST_F(ProgramTest, HelpPrintsTheUsageAndSucceeds) {
    Program program({"--help"});
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(program.Output().rfind("usage: tidewell", 0), 0u) << program.Output();
}

TEST_F(ProgramTest, RunsItsFramesAndSavesTheScreenshot) {
    const auto shot = root / "shot.png";
    Program program(Args({"--fast", "--frames", "3", "--screenshot", shot.string()}));
    EXPECT_EQ(program.ExitCode(), 0) << program.Output();
    EXPECT_TRUE(fs::is_regular_file(shot));
}

TEST_F(ProgramTest, ASecondProgramOnTheSameDataFolderIsRefused) {
    Program first(Args({"--fast"}));
    ASSERT_TRUE(first.WaitFor("starts")) << first.Output();

    Program second(Args({"--fast", "--frames", "1"}));
    EXPECT_EQ(second.ExitCode(), 1) << second.Output();
    EXPECT_NE(second.Output().find("is in use by another running program"), std::string::npos) << second.Output();
    EXPECT_EQ(second.Output().find("starts"), std::string::npos) << second.Output();

    first.Send(SIGHUP);  // a hang-up quits cleanly
    EXPECT_EQ(first.ExitCode(), 0) << first.Output();

    Program third(Args({"--fast", "--frames", "1"}));
    EXPECT_EQ(third.ExitCode(), 0) << "the folder is free again: " << third.Output();
}

TEST_F(ProgramTest, EachQuitSignalQuitsCleanlyAndASecondOneQuitsAtOnce) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        Program program(Args({"--fast"}));
        ASSERT_TRUE(program.WaitFor("starts")) << program.Output();
        program.Send(signal);
        EXPECT_EQ(program.ExitCode(), 0) << program.Output();
    }
    // Stopped, it receives both; on resuming the first asks for a clean quit and the second ends it there.
    Program program(Args({"--fast"}));
    ASSERT_TRUE(program.WaitFor("starts")) << program.Output();
    program.Send(SIGSTOP);
    program.Send(SIGINT);
    program.Send(SIGTERM);
    program.Send(SIGCONT);
    const int status = program.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << program.Output();
    EXPECT_TRUE(WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGTERM) << WTERMSIG(status);
}

// The handlers run on the main thread: every other thread of the running program blocks the handled signals (the
// audio thread, and the threads SDL's audio driver started).
TEST_F(ProgramTest, OnlyTheMainThreadTakesTheHandledSignals) {
    Program program(Args({"--fast"}));
    ASSERT_TRUE(program.WaitFor("Audio device opened")) << program.Output();
    const pid_t pid = program.Pid();
    int others = 0;
    for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task")) {
        if (task.path().filename() == std::to_string(pid)) continue;
        std::ifstream status(task.path() / "status");
        std::string line;
        unsigned long long blocked = 0;
        while (std::getline(status, line))
            if (line.rfind("SigBlk:", 0) == 0) blocked = std::stoull(line.substr(7), nullptr, 16);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2})
            EXPECT_NE(blocked & (1ull << (signal - 1)), 0u)
                << "thread " << task.path().filename() << ", " << strsignal(signal);
        ++others;
    }
    EXPECT_GE(others, 1) << "the audio thread runs";
    program.Send(SIGINT);
    EXPECT_EQ(program.ExitCode(), 0) << program.Output();
}

TEST_F(ProgramTest, AClosedOutputDoesNotEndTheProgram) {
    Program program(Args({"--fast", "--frames", "5", "--log-level", "debug"}), {}, false);
    const int status = program.Wait();
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ProgramTest, AWriteBeyondTheFileSizeLimitIsReportedNotFatal) {
    const auto shot = root / "shot.png";
    Program program(Args({"--fast", "--frames", "2", "--screenshot", shot.string()}), [] {
        const rlimit small{2048, 2048};  // the screenshot is larger; the preferences are not
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    const int status = program.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << program.Output();
    EXPECT_EQ(WEXITSTATUS(status), 1) << program.Output();
    EXPECT_NE(program.Output().find("Unable to save the screenshot"), std::string::npos) << program.Output();
}

// A rename over a pipe or a device would put a file where the node was: the picture goes through it, and one
// that cannot be written fails the run without a word of success.
TEST_F(ProgramTest, AScreenshotGoesThroughAPipeAndOneNobodyReadsFailsTheRun) {
    {
        TestKit::FifoReader pipe(root / "read.png");
        Program program(Args({"--fast", "--frames", "2", "--screenshot", pipe.Path().string()}));
        EXPECT_EQ(program.ExitCode(), 0) << program.Output();
        EXPECT_EQ(pipe.Take().rfind("\x89PNG", 0), 0u) << "a picture came through the pipe";
        EXPECT_EQ(fs::status(pipe.Path()).type(), fs::file_type::fifo);
        EXPECT_NE(program.Output().find("Screenshot saved"), std::string::npos) << program.Output();
    }
    const auto unread = root / "unread.png";
    ASSERT_EQ(::mkfifo(unread.c_str(), 0600), 0);
    Program program(Args({"--fast", "--frames", "2", "--screenshot", unread.string()}));
    EXPECT_EQ(program.ExitCode(), 1) << program.Output();
    EXPECT_NE(program.Output().find("Unable to save the screenshot"), std::string::npos) << program.Output();
    EXPECT_EQ(program.Output().find("Screenshot saved"), std::string::npos) << program.Output();
    EXPECT_EQ(fs::status(unread).type(), fs::file_type::fifo);
}

// The usage count goes out with the next save of the profile, which a quiet lobby never makes: the quit does.
TEST_F(ProgramTest, AQuitSignalSavesWhatTheProfileGainedSinceItsLastSave) {
    ASSERT_NO_FATAL_FAILURE(SaveAProfilePastLevelOne());
    Program program(Args({"--fast"}));
    ASSERT_TRUE(program.WaitFor("Scene Lobby appeared")) << program.Output();
    ::usleep(1500000);  // many seconds of lobby time in virtual time, however slow the build
    program.Send(SIGTERM);
    ASSERT_EQ(program.ExitCode(), 0) << program.Output();
    EXPECT_GT(StoredProfile("UsageTimer"), 0) << program.Output();
    EXPECT_EQ(StoredProfile("Level"), 2);
}

// The share of pixels of a rectangle brighter than `level` in every channel.
double BrightShare(const Render::Image& image, int x0, int y0, int x1, int y1, int level) {
    int bright = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const auto p = image.PixelAt(x, y);
            if (p.r > level && p.g > level && p.b > level) ++bright;
        }
    return all == 0 ? 0 : static_cast<double>(bright) / all;
}

TEST_F(ProgramTest, AFreshStartShowsThePreloadingOverlayWithItsLoadingText) {
    // The overlay stays only until the target scene is in, a few frames on a fresh profile.
    const auto shot = root / "shot.png";
    Program program(Args({"--fast", "--frames", "5", "--screenshot", shot.string()}));
    ASSERT_EQ(program.ExitCode(), 0) << program.Output();
    auto image = Render::Image::Load(shot);
    ASSERT_TRUE(image.Ok()) << image.Error();
    const Render::Image& frame = image.Value();
    const int w = frame.Width(), h = frame.Height();
    // The overlay's dark blue covers the frame.
    const auto corner = frame.PixelAt(w / 20, h / 20);
    EXPECT_LT(corner.r, 60);
    EXPECT_GT(corner.b, corner.r);
    // "Loading..." in white above the bottom; above it the empty band stays dark.
    const int labelTop = h - h * 340 / 1280, labelBottom = h - h * 260 / 1280;
    EXPECT_GT(BrightShare(frame, w / 3, labelTop, w * 2 / 3, labelBottom, 200), 0.03);
    EXPECT_EQ(BrightShare(frame, w / 3, h * 640 / 1280, w * 2 / 3, h * 720 / 1280, 200), 0.0);
}

TEST_F(ProgramTest, ALongerRunReachesItsFirstSceneThroughTheOverlay) {
    // A new player who is online starts the first level when the build carries it; anyone else the lobby.
    const bool online = Engine::Device::DetectReachability() != Engine::Reachability::NotReachable;
    const bool levelOne = fs::exists(fs::path(TIDEWELL_ASSETS_DIR) / "Levels" / "main" / "1_0.json");
    const std::string target = online && levelOne ? "Game" : "Lobby";
    const auto shot = root / "after.png";
    Program program(Args({"--fast", "--seconds", "3", "--screenshot", shot.string()}));
    ASSERT_EQ(program.ExitCode(), 0) << program.Output();
    const std::string& out = program.Output();
    const auto preloading = out.find("Starting the Preloading container");
    const auto reached = out.find("Starting the " + target + " container");
    ASSERT_NE(preloading, std::string::npos) << out;
    ASSERT_NE(reached, std::string::npos) << out;
    EXPECT_LT(preloading, reached);
    EXPECT_EQ(out.find(target == "Game" ? "Starting the Lobby container" : "Starting the Game container"),
              std::string::npos)
        << out;
    // The overlay is gone: the empty lobby draws nothing; the game scene draws its level menu's button and the
    // battle display at the top and the bottom, and the battle field between them in the camera's colour.
    auto image = Render::Image::Load(shot);
    ASSERT_TRUE(image.Ok()) << image.Error();
    const int width = image.Value().Width();
    const int height = image.Value().Height();
    if (target == "Lobby") EXPECT_EQ(BrightShare(image.Value(), 0, 0, width, height, 20), 0.0);
    else EXPECT_GT(BrightShare(image.Value(), 0, height * 3 / 10, width, height * 7 / 10, 20), 0.9);
}

}  // namespace
