// Every layout file under config/Layouts instantiates cleanly.
#include "UiTestSupport.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace UI::Testing {
namespace {

// View types to add to the interface's own (the game checks its layouts in tests/core).
void RegisterViews(ComponentRegistry& registry) { (void)registry; }

std::vector<std::string> LayoutNames() {
    const std::filesystem::path config = TIDEWELL_CONFIG_DIR;
    std::vector<std::string> names;
    std::error_code error;
    if (!std::filesystem::is_directory(config / "Layouts", error)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(config / "Layouts", error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::filesystem::path name = std::filesystem::relative(entry.path(), config);
        name.replace_extension();
        names.push_back(name.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Parsing, placing and overriding need no component types.
TEST(LayoutFilesTest, EveryLayoutParsesAndExpands) {
    Engine::Log::SetConsole(false);
    ComponentRegistry registry;
    LayoutLoader loader(TIDEWELL_CONFIG_DIR, registry);
    for (const std::string& name : LayoutNames()) {
        const TemplateResult result = loader.Load(name);
        EXPECT_TRUE(result) << name << ": " << result.Error();
    }
}

// The first component type of the tree that the registry does not know, or "".
std::string UnknownType(const NodeSpec& node, const ComponentRegistry& registry) {
    for (const auto& component : node.components) {
        if (registry.Find(component.type) == nullptr) return component.type;
    }
    for (const NodeSpec& child : node.children) {
        if (std::string type = UnknownType(child, registry); !type.empty()) return type;
    }
    return {};
}

// Layouts that use the game's views are made with them by tests/core/LayoutFilesTests.cpp; here every
// layout made of the interface's own types (and of whatever RegisterViews adds) must instantiate.
TEST(LayoutFilesTest, EveryLayoutOfKnownTypesInstantiates) {
    Engine::Log::SetConsole(false);
    for (const std::string& name : LayoutNames()) {
        UiHarness ui(TIDEWELL_CONFIG_DIR);
        RegisterViews(ui.Registry());
        const TemplateResult layout = ui.Loader().Load(name);
        ASSERT_TRUE(layout) << name << ": " << layout.Error();
        if (const std::string type = UnknownType(layout.Template()->Root(), ui.Registry()); !type.empty()) {
            std::cout << "[ SKIPPED  ] " << name << " uses " << type << "\n";
            continue;
        }
        const LayoutResult result = ui.Loader().Instantiate(*layout.Template(), ui.Root());
        EXPECT_TRUE(result) << name << ": " << result.Error();
        ui.Step();
    }
}

}  // namespace
}  // namespace UI::Testing
