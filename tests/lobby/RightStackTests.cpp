/*
 * Checks how the right-hand button stack moves shown buttons into its slots. A small layout
 * written to a temporary folder holds four slots, four event buttons and an offer button, with
 * test doubles in place of the button views. A test changes a double's state, the double raises
 * its event, and the stack view rearranges the nodes. The result is read back from the node tree,
 * so the helpers must follow buttons that change parents.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "commerce/Offers/OfferButtonView.h"
#include "events/Views/Common/EventButtonView.h"
#include "lobby/Screens/RightStackButtonsView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

// Stand-ins for the live-event and offer buttons, which do not exist yet: each reports the state it is given.
class EventButtonDouble : public Events::EventButtonView {
public:
    bool Active() const override { return _shown; }
    void Report(bool shown) {
        // The state is stored before the event is raised, so a listener that calls Active() from
        // its handler reads the new value.
        _shown = shown;
        UpdateStateEvent.Raise();
    }
    JSON_FIELDS(_shown)

private:
    bool _shown = false;
};

class OfferButtonDouble : public Offers::OfferButtonView {
public:
    bool Active() const override { return _shown; }
    // Follows the same order as the event double: store first, then raise, since listeners learn
    // of the change only through the event.
    void UpdateActive(bool shown) {
        _shown = shown;
        UpdateStateOffer.Raise();
    }
    JSON_FIELDS(_shown)

private:
    bool _shown = false;
};

// The component keys must match the registered type names, and the paths in the view's fields are
// relative to the layout's root. Buttons start at (5, 5), not at the origin, so a test can tell
// that placing one in a slot resets its position.
constexpr const char* StackLayout = R"({
  "name": "Stack",
  "components": { "RightStackButtonsView": {
    "_aviablePositions": ["Slot0", "Slot1", "Slot2", "Slot3"],
    "_eventButtons": ["Buttons/Piggy", "Buttons/Race", "Buttons/Score", "Buttons/Star"],
    "_offerButtonView": "Buttons/Offer" } },
  "children": [
    { "name": "Slot0" }, { "name": "Slot1" }, { "name": "Slot2" }, { "name": "Slot3" },
    { "name": "Buttons", "children": [
      { "name": "Piggy", "anchoredPosition": [5, 5], "components": { "EventButtonDouble": {} } },
      { "name": "Race", "anchoredPosition": [5, 5], "components": { "EventButtonDouble": {} } },
      { "name": "Score", "anchoredPosition": [5, 5], "components": { "EventButtonDouble": {} } },
      { "name": "Star", "anchoredPosition": [5, 5], "components": { "EventButtonDouble": {} } },
      { "name": "Offer", "anchoredPosition": [5, 5], "components": { "OfferButtonDouble": {} } } ] }
  ]
})";

class RightStack : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // The stream is a temporary that closes at the end of this statement, so the layout is
        // fully on disk before the loader reads it.
        std::ofstream(folder.Path() / "Stack.json") << StackLayout;
        // Both doubles are registered before Instantiate, because the layout names them as
        // components.
        ui.Registry().Register<EventButtonDouble>();
        ui.Registry().Register<OfferButtonDouble>();
        UI::LayoutResult made = ui.Loader().Instantiate("Stack", ui.Root());
        ASSERT_TRUE(made) << made.Error();
        stack = made.Root();
        ui.Step();
    }
    // Runs even when an assertion in SetUp fails, so the console log is turned back on for later
    // tests.
    void TearDown() override { Engine::Log::SetConsole(true); }

    // The name must be one from the layout: Button returns null for others, and the result is
    // dereferenced here and in Offer.
    EventButtonDouble& Event(const std::string& name) { return *Button(name)->GetComponent<EventButtonDouble>(); }
    OfferButtonDouble& Offer() { return *Button("Offer")->GetComponent<OfferButtonDouble>(); }
    Engine::Node* Button(const std::string& name) {
        // A button sits under "Buttons" until it is placed and under a slot afterwards, so each
        // possible parent is tried. With Race in the first slot, "Buttons/Race" finds nothing and
        // "Slot0/Race" matches.
        for (const char* parent : {"Buttons/", "Slot0/", "Slot1/", "Slot2/", "Slot3/"})
            if (Engine::Node* found = stack->Find(std::string(parent) + name)) return found;
        return nullptr;
    }
    // Which button each slot shows ("" for a hidden slot).
    std::vector<std::string> Slots() {
        // The result has one entry per slot, in slot order. A child counts only if its view
        // reports itself active, so a button that has ended is not listed even if its node is
        // still in the slot.
        std::vector<std::string> slots;
        for (const char* name : {"Slot0", "Slot1", "Slot2", "Slot3"}) {
            Engine::Node* slot = stack->Find(name);
            std::string shown;
            if (slot->ActiveSelf())
                for (std::size_t i = 0; i < slot->ChildCount(); ++i) {
                    Engine::Node& child = slot->Child(i);
                    auto* event = child.GetComponent<Events::EventButtonView>();
                    auto* offer = child.GetComponent<Offers::OfferButtonView>();
                    if ((event != nullptr && event->Active()) || (offer != nullptr && offer->Active()))
                        shown = child.Name();
                }
            slots.push_back(shown);
        }
        return slots;
    }

    // Declared before the harness, which is built from its path; members are destroyed in reverse,
    // so the folder outlasts the harness.
    TestKit::TempFolder folder{"right-stack"};
    UI::UiHarness ui{folder.Path()};
    Engine::Node* stack = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RightStack, SlotsStayHiddenAndButtonsInPlaceUntilAButtonReports) {
    // No double has raised its event yet, so this is the state straight after loading and one
    // step.
    EXPECT_EQ(Slots(), (Names{"", "", "", ""}));
    EXPECT_EQ(Button("Race")->Parent()->Name(), "Buttons");
}

TEST_F(RightStack, ShownEventButtonsFillTheSlotsInListOrderThenTheOfferAndCloseUpWhenOneEnds) {
    // Piggy and Score stay off, so Race and Star take the first two slots without gaps and the
    // offer follows in the third.
    Event("Race").Report(true);
    Event("Star").Report(true);
    Offer().UpdateActive(true);
    EXPECT_EQ(Slots(), (Names{"Race", "Star", "Offer", ""}));
    EXPECT_EQ(Button("Star")->Parent()->Name(), "Slot1");
    EXPECT_EQ(Button("Star")->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    // Ending Race frees Slot0: Star moves from Slot1 to Slot0, the offer from Slot2 to Slot1, and
    // Slot2 is hidden.
    Event("Race").Report(false);
    EXPECT_EQ(Slots(), (Names{"Star", "Offer", "", ""}));
}

TEST_F(RightStack, AtMostAsManyButtonsAsSlotsArePlaced) {
    for (const char* name : {"Piggy", "Race", "Score", "Star"}) Event(name).Report(true);
    // Five buttons are now shown for four slots. The offer is placed after the events, so it is
    // the one left out and stays under its first parent.
    Offer().UpdateActive(true);
    EXPECT_EQ(Slots(), (Names{"Piggy", "Race", "Score", "Star"}));
    EXPECT_EQ(Button("Offer")->Parent()->Name(), "Buttons");
}

}  // namespace
}  // namespace Tidewell
