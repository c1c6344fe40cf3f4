// Every layout file under config/Layouts and config/Scenes instantiates cleanly with the game's component types
// registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Scenes/TransitionScene.h"
#include "core/Windows/RegisterWindowComponents.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiHarness.h"
#if __has_include("core/Widgets/RegisterWidgetComponents.h")
#include "core/Widgets/RegisterWidgetComponents.h"
#define TIDEWELL_HAS_WIDGET_COMPONENTS 1
#endif

namespace Tidewell {
namespace {

void RegisterGameComponents(UI::ComponentRegistry& registry) {
    RegisterWindowComponents(registry);
    TransitionScene::RegisterComponents(registry);
#ifdef TIDEWELL_HAS_WIDGET_COMPONENTS
    RegisterWidgetComponents(registry);
#endif
}

std::vector<std::string> LayoutNames() {
    const std::filesystem::path config = TIDEWELL_CONFIG_DIR;
    std::vector<std::string> names;
    for (const char* folder : {"Layouts", "Scenes"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(config / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::filesystem::path name = std::filesystem::relative(entry.path(), config);
            name.replace_extension();
            names.push_back(name.generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GameLayoutFiles, EveryLayoutInstantiates) {
    Engine::Log::SetConsole(false);
    const std::vector<std::string> names = LayoutNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Layouts/Windows/WindowsManager"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Scenes/Transition"), names.end());
    for (const std::string& name : names) {
        UI::UiHarness ui(TIDEWELL_CONFIG_DIR);
        RegisterGameComponents(ui.Registry());
        const UI::LayoutResult result = ui.Loader().Instantiate(name, ui.Root());
        EXPECT_TRUE(result) << name << ": " << result.Error();
        ui.Step();
    }
    Engine::Log::SetConsole(true);
}

}  // namespace
}  // namespace Tidewell
