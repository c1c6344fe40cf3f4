/*
 * Opens the language window over the profile fixture and checks its entries, what a press does and
 * how the grid adapts to the number of languages. The list comes from the localization settings,
 * so a test that needs other languages replaces them before opening the window. Presses are judged
 * by the language switches the fixture records and by whether the window's node is still found
 * after settling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileWindowsFixture.h"
#include "lobby/Windows/LocaleWindow.h"
#include "lobby/Windows/LocaleWindowLanguageView.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

namespace Tidewell {
namespace {

using Meta::LocaleWindow;

class Languages : public Testing::ProfileWindowsFixture {
protected:
    // Looked up on every call, since the tests close and reopen the window and an old reference
    // would not follow. The window must be open: the result of Find is dereferenced unchecked.
    LocaleWindow& Window() { return *Find(std::string(Windows) + "LocaleWindow")->GetComponent<LocaleWindow>(); }
    UI::GridLayoutGroup& Grid() {
        return *Find(std::string(Windows) + "LocaleWindow/Content/Languages")->GetComponent<UI::GridLayoutGroup>();
    }
    // Replaces the whole list; code "de" gets the display name "Name de".
    void UseLanguages(const std::vector<std::string>& codes) {
        auto& locales = Settings().Localization.Locales;
        locales.clear();
        for (const std::string& code : codes) locales.push_back({code, "Name " + code});
    }
};

TEST_F(Languages, TheCurrentLanguageIsCheckedAndTheOthersArePlain) {
    Open<LocaleWindow>();
    const auto entries = Window().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Code, "en");
    EXPECT_EQ(entries[1]->Code, "ru");
    EXPECT_EQ(Text("LocaleWindow/Content/Languages/Language_en/Label"), "<sprite name=\"check_mark\">English");
    EXPECT_EQ(Text("LocaleWindow/Content/Languages/Language_ru/Label"), "Русский");
    auto background = [this](const std::string& code) {
        return Find(std::string(Windows) + "LocaleWindow/Content/Languages/Language_" + code)
            ->GetComponent<UI::Image>()
            ->SpriteSetting()
            .Name();
    };
    EXPECT_EQ(background("en"), "button_language_on");
    EXPECT_EQ(background("ru"), "button_language_off");
}

TEST_F(Languages, PickingAnotherLanguageClosesAndSwitchesPickingTheCurrentOneOnlyCloses) {
    Open<LocaleWindow>();
    Press("LocaleWindow/Content/Languages/Language_en");
    Settle();
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(Find(std::string(Windows) + "LocaleWindow"), nullptr);

    Open<LocaleWindow>();
    Press("LocaleWindow/Content/Languages/Language_ru");
    // Checked before Settle: the switch must be recorded by the press itself, without waiting for
    // the window to close. The list holds "ru" alone because picking the current language added
    // nothing.
    EXPECT_EQ(switches, std::vector<std::string>{"ru"});
    Settle();
    EXPECT_EQ(Find(std::string(Windows) + "LocaleWindow"), nullptr);
}

TEST_F(Languages, TheGridTakesThreeALineWithMarginsFromThreeLanguagesOn) {
    struct Case {
        std::vector<std::string> codes;
        int count;
        UI::Padding padding;
    };
    // The column count follows the number of languages up to three. Three languages fill one line
    // and get 35 in the first two padding values; a fourth starts a second line, and all four
    // values become 35.
    for (const Case& c : {Case{{"en", "ru"}, 2, {0, 0, 20, 0}}, Case{{"en", "ru", "de"}, 3, {35, 35, 20, 0}},
                          Case{{"en", "ru", "de", "fr"}, 3, {35, 35, 35, 35}}}) {
        SCOPED_TRACE(c.codes.size());
        UseLanguages(c.codes);
        Open<LocaleWindow>();
        EXPECT_EQ(Grid().ConstraintCount(), c.count);
        EXPECT_EQ(Grid().GetPadding(), c.padding);
        EXPECT_EQ(Window().Entries().size(), c.codes.size());
        // The window is closed and settled before the next round, so that the next Open builds its
        // entries from the new list.
        PopTop();
        Settle();
    }
}

TEST_F(Languages, AnEmptyListLeavesTheTemplateEntryUnwired) {
    UseLanguages({});
    Open<LocaleWindow>();
    EXPECT_TRUE(Window().Entries().empty());
    // Entries made from a locale carry its code in their name, as in Language_en. This one has no
    // suffix: it is the template itself, and pressing it must not switch the language.
    Press("LocaleWindow/Content/Languages/Language");
    EXPECT_TRUE(switches.empty());
    EXPECT_NE(Find(std::string(Windows) + "LocaleWindow"), nullptr);
}

}  // namespace
}  // namespace Tidewell
