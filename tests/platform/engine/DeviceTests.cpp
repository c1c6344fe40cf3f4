/*
 * Checks what Device reports about an installation: an id kept in a file, reachability that can be
 * forced, and the language taken from the locale environment. The id cases build several Device
 * objects over one temporary folder, which stands for restarting the same install, so the file is
 * the only state they share. The language cases need no folder and call static functions.
 */
#include "platform/engine/Device.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsole(false); }
    // The console switch outlives the fixture, so it is turned back on for later tests.
    void TearDown() override { Log::SetConsole(true); }

    // Each call gives a new object over the same folder, so an id that matches an earlier one must
    // have come from the file.
    Device Make() const { return Device(_folder, "1.4.2", "com.tidewell.game"); }

    TestKit::TempFolder _folder{"device"};
};

// The form a stored id must have: exactly 32 hex digits, lowercase only.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceTest, IdIsMadeOnceAndKeptForTheInstall) {
    auto first = Make();
    EXPECT_TRUE(IsHexId(first.UniqueId())) << first.UniqueId();
    EXPECT_EQ(Make().UniqueId(), first.UniqueId());
    EXPECT_EQ(Files::ReadText(_folder / Device::IdFileName).Value(), first.UniqueId() + "\n");
    EXPECT_EQ(first.Version(), "1.4.2");
    EXPECT_EQ(first.Identifier(), "com.tidewell.game");
    EXPECT_EQ(static_cast<int>(first.Platform()), 11);  // the backend's number for Android
    ASSERT_TRUE(Files::CreateFolder(_folder / "other"));
    EXPECT_NE(Device(_folder / "other", "1", "x").UniqueId(), first.UniqueId());  // another install
}

TEST_F(DeviceTest, BrokenIdFileIsReplaced) {
    // Empty, not hex, uppercase, and one digit short at 31: each breaks a different part of the
    // id's form.
    for (const std::string broken :
         {"", "garbage", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde"}) {
        SCOPED_TRACE(broken);
        ASSERT_TRUE(Files::WriteAtomic(_folder / Device::IdFileName, broken));
        // A new capture for each value, so a warning from an earlier round cannot satisfy this
        // one.
        LogCapture log(LogLevel::Warning);
        auto id = Make().UniqueId();
        EXPECT_TRUE(IsHexId(id));
        EXPECT_TRUE(log.Contains(Device::IdFileName));
        // The replacement was written back, so the next object reads it instead of making another.
        EXPECT_EQ(Make().UniqueId(), id);
    }
}

TEST_F(DeviceTest, IdThatCannotBeKeptLastsForTheRun) {
    // A plain file takes the place of the folder, so nothing can be stored beneath it; the id must
    // still be well formed and the failure logged.
    ASSERT_TRUE(Files::WriteAtomic(_folder / "file", "not a folder"));
    LogCapture log(LogLevel::Error);
    Device device(_folder / "file", "1", "x");
    EXPECT_TRUE(IsHexId(device.UniqueId()));
    EXPECT_TRUE(log.Contains("Unable to keep the device id"));
}

TEST_F(DeviceTest, ForcedReachabilityWinsUntilCleared) {
    auto device = Make();
    device.ForceReachability(Reachability::NotReachable);
    EXPECT_EQ(device.InternetReachability(), Reachability::NotReachable);
    device.ForceReachability(Reachability::ReachableViaCarrier);
    EXPECT_EQ(device.InternetReachability(), Reachability::ReachableViaCarrier);
    // An empty optional removes the override, and the answer comes from detection again.
    device.ForceReachability(std::nullopt);
    EXPECT_EQ(device.InternetReachability(), Device::DetectReachability());
}

TEST(Device, LanguageIsTheLocalesLanguageCode) {
    // The code is the part before "_", "." or "@", put in lowercase, and may have three letters,
    // as in "fil". C, POSIX, an empty name and a part that is not all letters fall back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"en_US", "en"},   {"pt_BR.utf8", "pt"}, {"de", "de"},
        {"sr_RS@latin", "sr"}, {"fil_PH", "fil"}, {"C", "en"},          {"POSIX", "en"},
        {"C.UTF-8", "en"},     {"", "en"},        {"FR_fr", "fr"},      {"1x_YY", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Device::LanguageOf(locale), code) << locale;
}

TEST(Device, SystemLanguageTakesLcAllThenLcMessagesThenLang) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // An empty variable is passed over like an unset one: the third case skips two empty values
    // and takes "ru" from LANG.
    const Case cases[] = {
        {"de_DE.UTF-8", "fr_FR", "ru_RU", "de"}, {nullptr, "fr_FR", "ru_RU", "fr"}, {"", "", "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, nullptr, "en"},       {nullptr, nullptr, "C", "en"},
    };
    // Copies, not getenv's pointers, which the setenv calls below may invalidate; an empty
    // optional remembers that the variable was not set.
    std::optional<std::string> saved[3];
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i)
        if (const char* value = std::getenv(names[i])) saved[i] = value;
    for (const auto& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        // A null entry removes the variable, so nothing from the real environment or the previous
        // case shows through.
        for (int i = 0; i < 3; ++i) values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
        EXPECT_EQ(Device::SystemLanguage(), c.expected) << c.expected;
    }
    for (int i = 0; i < 3; ++i) saved[i] ? ::setenv(names[i], saved[i]->c_str(), 1) : ::unsetenv(names[i]);
}

}  // namespace
}  // namespace Engine
