#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell {
namespace {

class BattleHudInTheGameScene : public Testing::GameSceneFixture {
protected:
    std::string Text(const std::string& path) {
        Engine::Node* node = app->GetRuntime().Scenes().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? node->GetComponent<UI::Label>()->Text() : std::string();
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        app->GetRuntime().RunFrames(1);
    }
};

// The scene's layout places the display and its container serves it: the plates read the level, the
// panel copies its rows with the scene's layout loader, the speed plate drives the engine's clock.
TEST_F(BattleHudInTheGameScene, TheDisplayWorksOverTheLevelsRecord) {
    Start(Testing::OptionsFor(Testing::MakeLevel(11, 5)));
    ASSERT_TRUE(Loaded("Game"));
    EXPECT_EQ(Text("/UI/ProgressPlateView/First/Counter"), "0/3");
    EXPECT_EQ(Text("/UI/ProgressPlateView/Second/Counter"), "0/2");

    GameRecord().EssentionCurrency = 1000;
    Click("/UI/DownPanelView/Bar/Stats");
    Engine::Node* rows = app->GetRuntime().Scenes().Find("/UI/DownPanelView/UpgradePanel/Rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Children().size(), 9u);
    EXPECT_EQ(rows->Children()[2]->Find("ValueArea/Value")->GetComponent<UI::Label>()->Text(), "120");

    Click("/UI/TimeScalePlateView/Plus");
    EXPECT_FLOAT_EQ(GameRecord().BattleTimeScale(), 1.5f);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.5);
}

}  // namespace
}  // namespace Tidewell
