/*
 * Builds two small layouts from JSON, clicks both and records the screen-change requests that
 * arrive over the signal. One layout has a button beside the switching component and the other
 * does not, so just one click may lead to a request. The container has to be started and the
 * signal declared before the layouts are created, because injection happens while they are being
 * built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "core/Meta/SwitchMovePanelSignal.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Log.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injectable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

using Meta::MovePanelScreen;

class SwitchScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        std::ofstream(folder.Path() / "Switch.json") << R"({ "name": "Switch", "sizeDelta": [200, 100],
            "components": { "Image": {}, "Button": {}, "SwitchScreenButton": { "_screen": "WorlMap" } } })";
        std::ofstream(folder.Path() / "Bare.json")
            << R"({ "name": "Bare", "anchoredPosition": [0, 300], "sizeDelta": [200, 100],
            "components": { "Image": {}, "SwitchScreenButton": { "_screen": "Hub" } } })";
        container.DeclareSignal<Meta::SwitchMovePanelSignal>();
        container.Start();
        _fired = container.Resolve<Meta::SwitchMovePanelSignal>()->Subscribe(
            [this](MovePanelScreen screen, bool fast) { requests.emplace_back(screen, fast); });
        UI::InstantiateOptions inject;
        // Injection runs before the nodes become active, so the component has its dependencies by
        // the time activation reaches it.
        inject.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(container, root); };
        for (const char* layout : {"Switch", "Bare"}) ASSERT_TRUE(ui.Loader().Instantiate(layout, ui.Root(), inject));
        ui.Step();
    }
    void TearDown() override {
        // The subscription's lambda captures this fixture, so it is cut before the members it
        // writes to are destroyed.
        _fired.Disconnect();
        Engine::Log::SetConsole(true);
    }

    TestKit::TempFolder folder{"switch-screen"};
    // Initialised from the folder's path, so the folder must stay declared above it.
    UI::UiHarness ui{folder.Path()};
    Inject::Container container;
    std::vector<std::pair<MovePanelScreen, bool>> requests;

private:
    Engine::Connection _fired;
};

TEST_F(SwitchScreen, APressAsksForItsOwnScreenWithoutTheFastFlagAndWithoutAButtonNothingHappens) {
    ASSERT_TRUE(ui.Click("/UI/Switch"));
    ui.Step();
    ASSERT_TRUE(ui.Click("/UI/Bare"));
    ui.Step();
    // One request from two clicks, and the screen checked next shows that it came from the layout
    // with the button.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MovePanelScreen::WorlMap);
    EXPECT_FALSE(requests[0].second);
}

}  // namespace
}  // namespace Tidewell
