#include "platform/dialogs/UrlOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/audio/AudioTestFolder.h"

namespace Dialogs {
namespace {

namespace fs = std::filesystem;

// A stand-in for the desktop opener: a script that writes its argument count, then each argument
// between brackets on its own line, to a file beside it.
class OpenerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        script = folder.Path() / "opener.sh";
        output = folder.Path() / "arguments.txt";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$#\" > '" << output.string() << "'\n"
                              << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" << output.string() << "'; done\n";
        ::chmod(script.c_str(), 0700);
    }

    std::vector<std::string> Arguments() const {
        std::ifstream in(output);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    Sound::Testing::TemporaryFolder folder;
    fs::path script;
    fs::path output;
};

TEST_F(OpenerFixture, AddressReachesTheOpenerAsOneUntouchedArgument) {
    UrlOpener opener(script.string());
    const std::vector<std::string> addresses = {
        "https://example.org/page?a=1&b=2",
        "mailto:help@example.org?subject=Hi%20there&body=a%2Bb",
        "market://details?id=com.tidewell.game",
        "https://example.org/x y;touch '" + (folder.Path() / "injected").string() + "' $(id) `id` \"q\"",
    };
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(opener.Open(address));
        opener.WaitForChildren();
        EXPECT_EQ(Arguments(), (std::vector<std::string>{"1", "[" + address + "]"}));
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "injected"));
}

TEST_F(OpenerFixture, OpenerProgramComesFromTheSetting) {
    ::setenv(UrlOpener::ProgramVariable, script.c_str(), 1);
    UrlOpener opener;
    ::unsetenv(UrlOpener::ProgramVariable);
    EXPECT_EQ(opener.Program(), script.string());
    ASSERT_TRUE(opener.Open("http://example.org/"));
    opener.WaitForChildren();
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"1", "[http://example.org/]"}));

    EXPECT_EQ(UrlOpener().Program(), UrlOpener::DefaultProgram);
}

TEST_F(OpenerFixture, OtherSchemesAndControlCharactersAreNeverHandedOn) {
    UrlOpener opener(script.string());
    for (const std::string& address : std::vector<std::string>{"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "-h", "--help", "", "https:",
          "http:relative", "https://example.org/\nsecond", std::string("https://example.org/\0x", 22),
          "/usr/bin/xterm", "smb://host/share"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(UrlOpener::IsAllowed(address));
        EXPECT_FALSE(opener.Open(address));
    }
    opener.WaitForChildren();
    EXPECT_FALSE(fs::exists(output));
    EXPECT_TRUE(UrlOpener::IsAllowed("HTTPS://example.org/"));
}

TEST(UrlOpener, MissingProgramIsReportedNotThrown) {
    UrlOpener opener("/nonexistent/opener-program");
    EXPECT_FALSE(opener.Open("https://example.org/"));
}

}  // namespace
}  // namespace Dialogs
