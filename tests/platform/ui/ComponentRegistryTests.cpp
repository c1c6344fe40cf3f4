/*
 * Checks how component types get their names in the registry and what happens when two types share
 * one. Classes called Panel in a namespace, in a struct and in the test's own namespace supply the
 * clash.
 */
#include "UiTestSupport.h"

#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>
#include <string>

namespace Outer {
class Panel : public Engine::Component {};
struct Holder {
    class Panel : public Engine::Component {};
};
}  // namespace Outer

namespace UI::Testing {
namespace {

class Panel : public Engine::Component {};
template <class T>
class Wrapper : public Engine::Component {};

// Scopes around the class are dropped, enclosing classes included, but a template argument keeps
// its own.
TEST(ComponentRegistryTest, ATypeIsNamedByItsClassWithoutNamespaces) {
    struct Case {
        const std::type_info& type;
        const char* name;
    };
    const Case cases[] = {{typeid(Image), "Image"},
                          {typeid(Outer::Panel), "Panel"},
                          {typeid(Outer::Holder::Panel), "Panel"},
                          {typeid(Panel), "Panel"},
                          {typeid(Wrapper<Outer::Panel>), "Wrapper<Outer::Panel>"}};
    for (const Case& c : cases) EXPECT_EQ(ComponentRegistry::NameOf(c.type), c.name);
}

TEST(ComponentRegistryTest, TwoTypesOfOneNameAreRefusedUnlessOneStandsIn) {
    ComponentRegistry registry;
    registry.Register<Panel>();
    registry.Register<Panel>();  // the same type again changes nothing
    EXPECT_THROW(registry.Register<Outer::Panel>(), std::logic_error);
    // The refused registration must leave the first type in place.
    EXPECT_EQ(registry.Find("Panel")->type, typeid(Panel));

    // Takes the name over instead of throwing; the displaced type can then no longer be found by
    // its type_info either.
    registry.RegisterAs<Outer::Panel>("Panel");
    EXPECT_EQ(registry.Find("Panel")->type, typeid(Outer::Panel));
    EXPECT_EQ(registry.Find(typeid(Panel)), nullptr);
    EXPECT_NE(registry.Find(typeid(Outer::Panel)), nullptr);
}

}  // namespace
}  // namespace UI::Testing
