// The game's component types register themselves from their own source files. Nothing in this program refers
// to them, so only a game library linked whole brings them in.
#include <gtest/gtest.h>

#include "platform/ui/ComponentRegistry.h"

namespace {

TEST(GameComponentTypes, EveryRegistryOfTheProgramFindsTheGamesTypes) {
    const UI::ComponentRegistry registry;
    for (const char* name : {"WindowsManagerView", "InfoWindow", "SpinnerView", "ScrollBarHider", "TMPTextTooltip",
                             "TransitionOverlayViewMediator"}) {
        const UI::ComponentRegistry::Entry* entry = registry.Find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->name, name);
    }
}

}  // namespace
