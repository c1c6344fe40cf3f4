// Every layout file under config/Layouts and config/Scenes instantiates cleanly with the game's component types
// registered, and every window type's layout holds a window of exactly that type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Windows/WindowType.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/LayoutTemplate.h"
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

// Whether the type is one the program registers; a test's stand-in (a subclass put under a window's name in
// its own registry) is not.
bool Registered(const UI::ComponentRegistry& registry, const WindowTypeKey& window) {
    for (const std::string& name : registry.Names())
        if (window.Matches(registry.Find(name)->type)) return true;
    return false;
}

// The window types are those the program (or a test of this program) names in WindowType<T>(); a window that
// nothing opens yet is checked once something does.
TEST(GameLayoutFiles, EveryWindowTypesLayoutHoldsExactlyThatWindow) {
    Engine::Log::SetConsole(false);
    UI::ComponentRegistry registry;
    UI::LayoutLoader loader(TIDEWELL_CONFIG_DIR, registry);
    std::vector<std::string> checked;
    for (const WindowTypeKey& window : WindowTypeKey::All()) {
        if (!Registered(registry, window)) continue;
        checked.push_back(window.Name());
        const UI::TemplateResult loaded = loader.Load(window.Layout());
        if (!loaded) {
            ADD_FAILURE() << window.Name() << ": " << loaded.Error();
            continue;
        }
        std::vector<std::string> windows;
        for (const auto& component : loaded.Template()->Root().components) {
            const UI::ComponentRegistry::Entry* entry = registry.Find(component.type);
            if (entry != nullptr && window.Matches(entry->type)) windows.push_back(component.type);
        }
        EXPECT_EQ(windows.size(), 1u) << window.Name() << " in " << window.Layout();
    }
    // One of each layer's, so no layer's windows went unlisted.
    for (const char* name : {"AlertWindow", "GameStoreWindow", "RewardWindow", "SpellInfoWindow", "LaunchLevelWindow",
                             "SettingsWindow", "PlayerInventoryWindow", "DialogWindow"})
        EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end()) << name;
    Engine::Log::SetConsole(true);
}

}  // namespace
}  // namespace Tidewell
