/*
 * Checks how the data folder is chosen, that opening the folders creates it and demands the
 * assets, and that one holder at a time may use it. The choice depends on environment variables,
 * so a small helper sets them and restores them when its scope ends. The lock tests open the same
 * folder again from the same process and from a forked child, then drop the holders one by one to
 * see when it becomes free.
 */
#include "platform/engine/Folders.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class Environment {
public:
    // A null value removes the variable, which is not the same as setting it to an empty string.
    void Set(const char* name, const char* value) {
        // Only the first change of a name saves its value, so setting the same variable twice
        // still restores what was there before the test.
        if (!_saved.contains(name)) {
            const char* old = std::getenv(name);
            // The text is copied because a later setenv may invalidate the pointer that getenv
            // returned.
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~Environment() {
        for (auto& [name, value] : _saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    // An empty optional means the variable did not exist, so the destructor unsets it instead of
    // leaving it empty.
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST(Folders, DataFolderComesFromTheFlagThenTheVariableThenXdgThenHome) {
    struct Case {
        const char* flag;
        const char* variable;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Each row takes away the source that won in the row before. An empty flag or variable counts
    // as not given: in the third row both are "", so the XDG folder decides.
    const Case cases[] = {
        {"/flag/dir", "/env/dir", "/xdg", "/home/u", "/flag/dir"},
        {"", "/env/dir", "/xdg", "/home/u", "/env/dir"},
        {"", "", "/xdg", "/home/u", "/xdg/tidewell"},
        {"", nullptr, nullptr, "/home/u", "/home/u/.local/share/tidewell"},
        {"", nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/tidewell"},  // relative XDG is ignored
    };
    for (const auto& c : cases) {
        // Made anew in each pass, so one row's variables are restored before the next row sets its
        // own.
        Environment environment;
        environment.Set(Folders::DataFolderVariable, c.variable);
        environment.Set("XDG_DATA_HOME", c.xdg);
        environment.Set("HOME", c.home);
        EXPECT_EQ(Folders::ChooseDataFolder(c.flag), std::filesystem::path(c.expected)) << c.expected;
    }
    Environment environment;
    // Unlike a relative XDG path, a relative path in the program's own variable is accepted and
    // resolved against the current folder.
    environment.Set(Folders::DataFolderVariable, "relative/data");
    EXPECT_EQ(Folders::ChooseDataFolder(), std::filesystem::current_path() / "relative" / "data");
}

TEST(Folders, OpenCreatesTheDataFolderAndNeedsTheAssets) {
    const TestKit::TempFolder root{"folders"};

    auto folders = Folders::Open(root / "data" / "tidewell", TIDEWELL_CONFIG_DIR);
    ASSERT_TRUE(folders) << folders.Error();
    EXPECT_TRUE(Files::FolderExists(folders.Value().Data()));
    EXPECT_EQ(folders.Value().Data(), root / "data" / "tidewell");
    EXPECT_TRUE(Files::FolderExists(folders.Value().Assets() / "Config"));

    auto noAssets = Folders::Open(root / "data", root / "missing-config");
    ASSERT_FALSE(noAssets);
    EXPECT_NE(noAssets.Error().find("missing-config"), std::string::npos);
    // An empty data path is refused even when the assets are fine.
    EXPECT_FALSE(Folders::Open({}, TIDEWELL_CONFIG_DIR));
}

TEST(Folders, ADataFolderInUseIsRefusedUntilItsHolderEnds) {
    const TestKit::TempFolder root{"folders-lock"};
    const auto data = root / "data";
    // Held in an optional so that reset() can end this holder while the copy lives on.
    std::optional<Folders> first = Folders::Open(data, TIDEWELL_CONFIG_DIR).Value();
    const Folders copy = *first;  // a copy holds the same lock

    auto second = Folders::Open(data, TIDEWELL_CONFIG_DIR);
    ASSERT_FALSE(second);
    EXPECT_NE(second.Error().find("in use by another running program"), std::string::npos) << second.Error();
    EXPECT_NE(second.Error().find(data.string()), std::string::npos) << second.Error();

    // Another process is refused as well.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // _exit leaves the child without running exit handlers or flushing output buffers inherited
    // from the parent. Code 3 means the folder was refused, as it should be; 0 would mean the
    // child got it.
    if (child == 0) ::_exit(Folders::Open(data, TIDEWELL_CONFIG_DIR) ? 0 : 3);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only for a child that exited by itself, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);

    first.reset();
    EXPECT_FALSE(Folders::Open(data, TIDEWELL_CONFIG_DIR)) << "the copy still holds it";
}

TEST(Folders, TheLockEndsWithItsLastHolder) {
    const TestKit::TempFolder root{"folders-unlock"};
    {
        auto first = Folders::Open(root.Path(), TIDEWELL_CONFIG_DIR);
        ASSERT_TRUE(first) << first.Error();
    }
    EXPECT_TRUE(Folders::Open(root.Path(), TIDEWELL_CONFIG_DIR));
    // The lock file stays after its holder has ended, yet the folder opens again: its mere
    // existence does not mean the folder is in use.
    EXPECT_TRUE(Files::FileExists(root / Folders::LockFileName));
}

}  // namespace
}  // namespace Engine
