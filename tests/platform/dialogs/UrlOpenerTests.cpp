/*
 * Runs UrlOpener against a real script that records its arguments, so the cases see what a
 * launched program receives. Open starts the program as a child process and returns whether it
 * did; WaitForChildren must come before the record is read, or the script may not have written it
 * yet.
 */
#include "platform/dialogs/UrlOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/dialogs/StandInOpener.h"

namespace Dialogs {
namespace {

namespace fs = std::filesystem;

class OpenerFixture : public ::testing::Test {
protected:
    // Built anew for each test, so Ran() cannot see a record left by another case.
    Testing::StandInOpener standIn;
};

TEST_F(OpenerFixture, AddressReachesTheOpenerAsOneUntouchedArgument) {
    UrlOpener opener(standIn.Program());
    // The last address holds spaces, quotes, a semicolon and command substitutions. Had a shell
    // parsed it, the argument count would differ from 1 or the file "injected" would appear.
    const std::vector<std::string> addresses = {
        "https://example.org/page?a=1&b=2",
        "mailto:help@example.org?subject=Hi%20there&body=a%2Bb",
        "market://details?id=com.tidewell.game",
        "https://example.org/x y;touch '" + (standIn.Folder() / "injected").string() + "' $(id) `id` \"q\"",
    };
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(opener.Open(address));
        opener.WaitForChildren();
        EXPECT_EQ(standIn.Arguments(), (std::vector<std::string>{"1", "[" + address + "]"}));
    }
    EXPECT_FALSE(fs::exists(standIn.Folder() / "injected"));
}

TEST_F(OpenerFixture, OpenerProgramComesFromTheSetting) {
    ::setenv(UrlOpener::ProgramVariable, standIn.Program().c_str(), 1);
    // The setting is read in the constructor: the variable is removed straight after, yet the
    // opener keeps the program.
    UrlOpener opener;
    ::unsetenv(UrlOpener::ProgramVariable);
    EXPECT_EQ(opener.Program(), standIn.Program());
    ASSERT_TRUE(opener.Open("http://example.org/"));
    opener.WaitForChildren();
    EXPECT_EQ(standIn.Arguments(), (std::vector<std::string>{"1", "[http://example.org/]"}));

    EXPECT_EQ(UrlOpener().Program(), UrlOpener::DefaultProgram);
}

TEST_F(OpenerFixture, OtherSchemesAndControlCharactersAreNeverHandedOn) {
    UrlOpener opener(standIn.Program());
    // The explicit length 22 keeps the embedded NUL: 20 characters of address, the NUL and the x.
    // Without it the string would end at the NUL and be an ordinary allowed address.
    for (const std::string& address :
         std::vector<std::string>{"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "-h", "--help", "",
                                  "https:", "http:relative", "https://example.org/\nsecond",
                                  std::string("https://example.org/\0x", 22), "/usr/bin/xterm", "smb://host/share"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(UrlOpener::IsAllowed(address));
        EXPECT_FALSE(opener.Open(address));
    }
    // Waits first, so that a child started by mistake would have left its record before Ran()
    // looks.
    opener.WaitForChildren();
    EXPECT_FALSE(standIn.Ran());
    // The scheme is matched without regard to case.
    EXPECT_TRUE(UrlOpener::IsAllowed("HTTPS://example.org/"));
}

TEST(UrlOpener, MissingProgramIsReportedNotThrown) {
    UrlOpener opener("/nonexistent/opener-program");
    EXPECT_FALSE(opener.Open("https://example.org/"));
}

}  // namespace
}  // namespace Dialogs
