// Every layout file under config/Layouts instantiates cleanly.
#include "UiTestSupport.h"

#include "platform/engine/Log.h"
#include "tests/support/LayoutNames.h"

#include <iostream>
#include <string>
#include <vector>

namespace UI::Testing {
namespace {

// Parsing, placing and overriding need no component types.
TEST(LayoutFilesTest, EveryLayoutParsesAndExpands) {
    Engine::Log::SetConsole(false);
    ComponentRegistry registry;
    LayoutLoader loader(TIDEWELL_CONFIG_DIR, registry);
    for (const std::string& name : LayoutNames(TIDEWELL_CONFIG_DIR, {"Layouts"})) {
        const TemplateResult result = loader.Load(name);
        EXPECT_TRUE(result) << name << ": " << result.Error();
    }
}

// The first component type of the tree that the registry does not know, or "".
std::string UnknownType(const NodeDescription& node, const ComponentRegistry& registry) {
    for (const auto& component : node.components) {
        if (registry.Find(component.type) == nullptr) return component.type;
    }
    for (const NodeDescription& child : node.children) {
        if (std::string type = UnknownType(child, registry); !type.empty()) return type;
    }
    return {};
}

// Layouts that use the game's views are made with them by tests/core/LayoutFilesTests.cpp; here every
// layout made of the interface's own types must instantiate.
TEST(LayoutFilesTest, EveryLayoutOfKnownTypesInstantiates) {
    Engine::Log::SetConsole(false);
    for (const std::string& name : LayoutNames(TIDEWELL_CONFIG_DIR, {"Layouts"})) {
        UiHarness ui(TIDEWELL_CONFIG_DIR);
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
