/*
 * Builds the booster and hard currency reward views from their layouts in a bare UI harness, then
 * checks what Initialize leaves in the label, the icon and the amount's visibility. The booster
 * test needs both values of a layout flag, so it loads a patched copy of the configured layout
 * from a temporary folder. The hard currency test reads the configured folder directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiHarness.h"

namespace Tidewell::Purchasing {
namespace {

namespace fs = std::filesystem;

// The booster view's layout, with the one-booster flag as given.
fs::path BoosterLayout(const fs::path& folder, bool hideForOne) {
    std::ifstream in(fs::path(TIDEWELL_CONFIG_DIR) / "Layouts/Rewards/BoosterWithAmountRewardView.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string layout = text.str();
    const std::string flag = "\"_hideAmountLabelForOneBooster\": false";
    // The search needs an exact match, spacing included. EXPECT does not leave the helper, so if
    // the flag is missing and hideForOne is set, replace throws std::out_of_range.
    const auto at = layout.find(flag);
    EXPECT_NE(at, std::string::npos);
    if (hideForOne) layout.replace(at, flag.size(), "\"_hideAmountLabelForOneBooster\": true");
    fs::create_directories(folder / "Layouts/Rewards");
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // loader reads it.
    std::ofstream(folder / "Layouts/Rewards/BoosterWithAmountRewardView.json") << layout;
    return folder;
}

TEST(BoosterWithAmountRewardView, ASingleBoosterHidesItsAmountForGoodWhenTheLayoutSaysSo) {
    for (bool hideForOne : {false, true}) {
        SCOPED_TRACE(hideForOne);
        // Declared before the harness, and so destroyed after it: the folder outlives the loader
        // that reads from it.
        TestKit::TempFolder folder("booster-view");
        UI::UiHarness ui(BoosterLayout(folder, hideForOne));
        UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Rewards/BoosterWithAmountRewardView", ui.Root());
        ASSERT_TRUE(made) << made.Error();
        auto* view = made.RootComponent<BoosterWithAmountRewardView>();
        Engine::Node& amount = *made.Root()->Find("Amount");
        view->Initialize(Game::BoosterType::Joker, 1);
        EXPECT_EQ(view->BoosterType, Game::BoosterType::Joker);
        EXPECT_EQ(amount.ActiveSelf(), !hideForOne);
        // Reuses the view that has just shown one booster. With the flag set, the text becomes x3
        // while the label stays inactive.
        view->Initialize(Game::BoosterType::Bomb, 3);
        EXPECT_EQ(amount.GetComponent<UI::Label>()->Text(), "x3");
        EXPECT_EQ(amount.ActiveSelf(), !hideForOne) << "a hidden amount is not shown again";
        EXPECT_EQ(made.Root()->Find("Icon")->GetComponent<UI::Image>()->SpriteSetting().Name(), "bomb");
    }
}

TEST(HardCurRewardView, ShowsTheAmountAfterAnX) {
    UI::UiHarness ui(TIDEWELL_CONFIG_DIR);
    UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Rewards/HardCurRewardView", ui.Root());
    ASSERT_TRUE(made) << made.Error();
    made.RootComponent<HardCurRewardView>()->Initialize(1250);
    EXPECT_EQ(made.Root()->Find("Amount")->GetComponent<UI::Label>()->Text(), "x1250");
}

}  // namespace
}  // namespace Tidewell::Purchasing
