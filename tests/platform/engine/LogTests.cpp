/*
 * Checks what reaches the log: filled placeholders, the level filter, escaping of text arguments,
 * and listeners that end while another thread logs. A LogCapture gathers the lines written during
 * its lifetime, and the tests compare them with the expected text. The console is switched off
 * while lines with control characters or in large numbers are written, and switched on again
 * afterwards, because that setting is shared by the whole process.
 */
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

TEST(Log, NumberedPlaceholdersAndLevels) {
    // Captures from Info upwards, which is why the Debug line below is missing from the expected
    // list.
    LogCapture capture(LogLevel::Info);
    Log::SetConsole(false);
    Log::Info("Downloading {0} of {1}", "a.zip", 3);
    Log::Debug("hidden {0}", 1);
    Log::Error("Unable to load user state: {0}", std::string("bad"));
    Log::Warning("broken {0} {1}", 1);  // too few arguments: kept as written
    Log::SetConsole(true);
    const std::vector<std::string> expected = {"Downloading a.zip of 3", "Unable to load user state: bad",
                                               "broken {0} {1}"};
    EXPECT_EQ(capture.Lines(), expected);
}

TEST(Log, TextArgumentsCannotBreakTheLineOrTheTerminal) {
    struct Case {
        std::string argument;
        std::string written;
    };
    // Each letter of the word takes two bytes in UTF-8, 12 in all. The limit falls after the first
    // byte of "П", so the whole letter is dropped: the text keeps MaxArgumentLength - 1 bytes and
    // reports 12 more.
    const std::string longName = std::string(Log::MaxArgumentLength - 1, 'a') + "Привет";  // cut inside "П"
    // Control characters become visible escapes, including the two-byte C1 control U+009B, while
    // U+00A0, just past that range, and other non-Latin text stay as they are. An argument of
    // exactly the maximum length is not cut; 50 bytes more are cut and counted.
    const Case cases[] = {
        {"plain name.json", "plain name.json"},
        {"two\nlines", "two\\nlines"},
        {"fake\r\n[error] forged line", "fake\\r\\n[error] forged line"},
        {"tab\there", "tab\\there"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\u009b31m"},
        {"кириллица and \xc2\xa0 space", "кириллица and \xc2\xa0 space"},
        {std::string(Log::MaxArgumentLength, 'x'), std::string(Log::MaxArgumentLength, 'x')},
        {std::string(Log::MaxArgumentLength + 50, 'x'),
         std::string(Log::MaxArgumentLength, 'x') + "... (50 more bytes)"},
        {longName, std::string(Log::MaxArgumentLength - 1, 'a') + "... (12 more bytes)"},
    };
    Log::SetConsole(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        LogCapture capture(LogLevel::Info);
        // The same text goes in as a string, a string_view and, on the next line, a C string,
        // since each type must get the same escaping.
        Log::Info("Loading {0} from {1}", c.argument, std::string_view(c.argument));
        Log::Info("Loading {0}", c.argument.c_str());
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines()[0], "Loading " + c.written + " from " + c.written);
        if (c.argument.find('\0') == std::string::npos) {
            EXPECT_EQ(capture.Lines()[1], "Loading " + c.written);  // a C string ends at its NUL
        }
    }
    LogCapture capture(LogLevel::Info);
    Log::Info("Counts {0} and {1}: not texts, as they are", 12, 2.5);
    // An exception's text is escaped like an argument, so its line break cannot start a second log
    // line.
    Log::Exception(std::runtime_error("thrown\nacross lines"));
    Log::SetConsole(true);
    EXPECT_EQ(capture.Lines(),
              (std::vector<std::string>{"Counts 12 and 2.5: not texts, as they are", "thrown\\nacross lines"}));
}

TEST(Log, AListenerHearsLinesUntilItsConnectionEndsEvenWhileAnotherThreadLogs) {
    Log::SetConsole(false);
    LogCapture level(LogLevel::Info);
    // Atomic because the listener runs on the writer's thread while this thread reads the count.
    std::atomic<int> heard = 0;
    Connection listening = Log::AddListener([&](LogLevel, const std::string&) { ++heard; });
    EXPECT_TRUE(listening.Connected());
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        while (!stop) Log::Info("from the clock sync");
    });
    while (heard < 10) std::this_thread::yield();
    listening.Disconnect();  // waits for a line under way
    // No call may raise the count from here on. The capture began before the listener, so once it
    // holds ten lines more than this number, the writer has certainly logged lines that the ended
    // listener did not hear.
    const int afterEnd = heard;
    while (level.Count("from the clock sync") < afterEnd + 10) std::this_thread::yield();
    stop = true;
    writer.join();
    Log::SetConsole(true);
    EXPECT_EQ(heard, afterEnd);
    EXPECT_FALSE(listening.Connected());
}

}  // namespace Engine
