// Every layout file under config/Layouts and config/Scenes instantiates cleanly with the game's component types
// registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/support/LayoutNames.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

TEST(GameLayoutFiles, EveryLayoutInstantiates) {
    Engine::Log::SetConsole(false);
    const std::vector<std::string> names = UI::Testing::LayoutNames(TIDEWELL_CONFIG_DIR, {"Layouts", "Scenes"});
    EXPECT_NE(std::find(names.begin(), names.end(), "Layouts/Windows/WindowsManager"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Scenes/Transition"), names.end());
    for (const std::string& name : names) {
        UI::UiHarness ui(TIDEWELL_CONFIG_DIR);
        const UI::LayoutResult result = ui.Loader().Instantiate(name, ui.Root());
        EXPECT_TRUE(result) << name << ": " << result.Error();
        ui.Step();
    }
    Engine::Log::SetConsole(true);
}

}  // namespace
}  // namespace Tidewell
