/*
 * Exercises looking up resources by a name without its extension, against a small folder tree
 * built afresh for each test. Lookups return a result holding either a value or an error with a
 * code and a text, and the tests check both sides. Listing, single lookup and whole-folder lookup
 * are also compared with each other, because they must agree on names, order and errors. The last
 * test reads the real configuration folder instead.
 */
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <string>

namespace Engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Application exists as .json and .txt and still resolves, whereas coin, with .ogg and
        // .wav, is refused as ambiguous.
        Write("config/Config/Application.json", R"({"Game":1})");
        Write("config/Config/Application.txt", "the .json wins");
        Write("config/Config/Notes.txt", "notes");
        // The explicit length keeps the two trailing zero bytes, which a plain C string would
        // lose.
        Write("config/Locale/ru/LC_MESSAGES/messages.mo", std::string("\xde\x12\x04\x95\0\0", 6));
        Write("config/Sounds/Game/tap.wav", "RIFF");
        Write("config/Sounds/Game/coin.ogg", "OggS");
        Write("config/Sounds/Game/coin.wav", "RIFF");
        Write("config/Twice/x.png", "png");
        Write("config/Twice/x.jpg", "jpg");
        // Lies beside config, so the escaping names in the tests point at a file that does exist
        // and must fail on the path check.
        Write("secret.json", "outside");
        ASSERT_TRUE(Files::CreateFolder(_root / "config/Sounds/Game/Nested"));
    }

    // A failed assertion here leaves only Write, but gtest then skips the test body because SetUp
    // recorded a fatal failure.
    void Write(const std::string& relative, const std::string& text) {
        auto path = _root / relative;
        ASSERT_TRUE(Files::CreateFolder(path.parent_path()));
        ASSERT_TRUE(Files::WriteAtomic(path, text));
    }

    TestKit::TempFolder _root{"resources"};
};

TEST_F(ResourcesTest, NamesWithoutExtensionFindTheirFile) {
    Resources resources(_root / "config");
    EXPECT_EQ(resources.LoadText("Config/Application").ValueOr(""), R"({"Game":1})");
    EXPECT_EQ(resources.LoadText("Config/Notes").ValueOr(""), "notes");
    auto catalog = resources.LoadBytes("Locale/ru/LC_MESSAGES/messages");
    ASSERT_TRUE(catalog) << catalog.Error();
    EXPECT_EQ(catalog.Value().size(), 6u);
    // Needs unsigned bytes: as a signed char, 0xde would compare as -34.
    EXPECT_EQ(catalog.Value()[0], 0xde);
    EXPECT_EQ(resources.LoadBytes("Sounds/Game/tap").ValueOr({}).size(), 4u);
}

TEST_F(ResourcesTest, MissingAmbiguousAndEscapingNamesFailClearly) {
    Resources resources(_root / "config");
    struct Case {
        const char* name;
        std::errc code;
        const char* mentions;
    };
    const Case cases[] = {
        {"Config/Missing", std::errc::no_such_file_or_directory, "Config/Missing"},
        {"Nowhere/Application", std::errc::no_such_file_or_directory, "Nowhere/Application"},
        {"Sounds/Game/coin", std::errc::invalid_argument, "ambiguous"},
        {"../secret", std::errc::invalid_argument, "leaves"},
        {"Config/../../secret", std::errc::invalid_argument, "leaves"},
        {"/etc/passwd", std::errc::invalid_argument, "absolute"},
        {"Config//Application", std::errc::invalid_argument, "refused"},
        {"", std::errc::invalid_argument, "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = resources.LoadText(c.name);
        ASSERT_FALSE(text);
        EXPECT_EQ(text.Code(), c.code);
        EXPECT_NE(text.Error().find(c.mentions), std::string::npos) << text.Error();
    }
}

TEST_F(ResourcesTest, ListGivesTheNamesOfAFoldersFiles) {
    Resources resources(_root / "config");
    // The two coin files give one name, and the folder Nested gives none.
    EXPECT_EQ(resources.List("Sounds/Game").ValueOr({}), (std::vector<std::string>{"coin", "tap"}));
    EXPECT_EQ(resources.List("Config").ValueOr({}), (std::vector<std::string>{"Application", "Notes"}));
    // The root holds only folders, so the list is empty yet successful; the fallback "?" would
    // reveal a failure.
    EXPECT_EQ(resources.List("").ValueOr({"?"}), std::vector<std::string>{});
    EXPECT_FALSE(resources.List("Sounds/Lobby"));
    EXPECT_FALSE(resources.List(".."));
}

// One listing gives every name of a folder what Find gives it: the file, or the same error.
TEST_F(ResourcesTest, FindAllGivesEachNameWhatFindGivesIt) {
    Resources resources(_root / "config");
    // Sounds/Game covers an ambiguous name next to a good one, and Config the preference for
    // .json.
    for (const char* folder : {"Sounds/Game", "Config", "Twice", "Locale/ru/LC_MESSAGES"}) {
        SCOPED_TRACE(folder);
        auto found = resources.FindAll(folder);
        ASSERT_TRUE(found) << found.Error();
        std::vector<std::string> names;
        for (const auto& [name, file] : found.Value()) {
            names.push_back(name);
            auto alone = resources.Find(std::string(folder) + "/" + name);
            ASSERT_EQ(file.Ok(), alone.Ok()) << name;
            if (alone) EXPECT_EQ(file.Value(), alone.Value()) << name;
            else EXPECT_EQ(file.Error(), alone.Error()) << name;
        }
        // Comparing vectors also requires FindAll to keep the order of List.
        EXPECT_EQ(names, resources.List(folder).ValueOr({}));
    }
    EXPECT_FALSE(resources.FindAll("Sounds/Lobby"));
    EXPECT_FALSE(resources.FindAll(".."));
}

TEST(Resources, ShippedSettingsAreFound) {
    Resources resources(TIDEWELL_CONFIG_DIR);
    auto names = resources.List("Config");
    ASSERT_TRUE(names) << names.Error();
    // Loading by bare name also catches shipped files whose names clash.
    for (const auto& name : names.Value()) EXPECT_TRUE(resources.LoadText("Config/" + name)) << name;
}

}  // namespace
}  // namespace Engine
