/*
 * Checks in which order an event calls its handlers, and what a raise does when a handler adds,
 * ends or clears handlers, raises again or destroys the event. Handlers append to a list of
 * strings, and most tests compare that list with the exact sequence expected. Add returns a
 * Connection, and the handler stays attached only as long as that object does, so the tests keep
 * it in a variable even where they never read it. The last test checks that a CallbackList
 * survives a throwing callback.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Log.h"

namespace Engine {
namespace {

using Calls = std::vector<std::string>;

// Offers its handler as a member function, so a test can add the same object and method twice and
// have the event recognise the pair.
struct Named {
    Calls* calls;
    std::string name;
    void OnRaised() { calls->push_back(name); }
};

// "first" runs first and does one change to "second" (or adds "late") during the first raise.
struct ChangeCase {
    const char* name;
    // Receives the event, the connection of "second", the listener itself, and an empty connection
    // declared outside the raise, where an added handler's connection can stay alive.
    std::function<void(Event<>&, Connection&, Named&, Connection&)> change;
    Calls firstRaise;
    Calls secondRaise;
};

TEST(Event, ChangesDuringARaiseCountFromTheNextOneButAnEndedConnectionIsSkippedAtOnce) {
    const std::vector<ChangeCase> cases = {
        {"disconnected",
         [](Event<>&, Connection& second, Named&, Connection&) { second.Disconnect(); },
         {"first"},
         {"first"}},
        {"connection destroyed",
         [](Event<>&, Connection& second, Named&, Connection&) { second = Connection(); },
         {"first"},
         {"first"}},
        {"cleared", [](Event<>& event, Connection&, Named&, Connection&) { event.Clear(); }, {"first", "second"}, {}},
        {"added",
         [](Event<>& event, Connection&, Named& second, Connection& late) {
             // The list's pointer is copied because this handler first runs in the second raise,
             // after the enclosing call has returned.
             late = event.Add([calls = second.calls] { calls->push_back("late"); });
         },
         {"first", "second"},
         {"first", "second", "late"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        Calls calls;
        Named second{&calls, "second"};
        // Declared before the first handler is added, since that handler captures both by
        // reference; secondConnection is filled only afterwards, which is early enough for the
        // first raise.
        Connection secondConnection, late;
        bool changed = false;
        auto first = event.Add([&] {
            calls.push_back("first");
            // std::exchange returns the old flag, so the change happens in the first raise only
            // and the second one shows its lasting effect.
            if (!std::exchange(changed, true)) c.change(event, secondConnection, second, late);
        });
        secondConnection = event.Add(&second, &Named::OnRaised);
        event.Raise();
        EXPECT_EQ(calls, c.firstRaise);
        calls.clear();
        event.Raise();
        EXPECT_EQ(calls, c.secondRaise);
    }
}

TEST(Event, ARaiseStartedInsideAHandlerIsALaterRaise) {
    Event<int> event;
    Calls calls;
    Connection late;
    std::vector<Connection> keep;
    keep.push_back(event.Add(
        [&](int depth) {
            calls.push_back("first" + std::to_string(depth));
            // The inner raise passes 2, so this guard would stop an endless recursion if the
            // cleared handler were still called by it.
            if (depth > 1) return;
            event.Clear();  // ends "first" and "gone" from the next raise on, which the inner one is
            late = event.Add([&](int d) { calls.push_back("late" + std::to_string(d)); });
            event.Raise(2);
        },
        10));
    keep.push_back(event.Add([&](int depth) { calls.push_back("gone" + std::to_string(depth)); }));
    event.Raise(1);
    // The outer raise calls first1, which clears, adds "late" and raises 2. That inner raise
    // reaches only "late", giving late2. The outer one then goes on to gone1, because "gone" was
    // attached when it began; late1 is absent because "late" was not.
    EXPECT_EQ(calls, (Calls{"first1", "late2", "gone1"}));
}

TEST(Event, PriorityFirstThenTheOrderOfAddition) {
    Event<> event;
    Calls calls;
    Named a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
    auto ca = event.Add(&a, &Named::OnRaised);
    auto cb = event.Add(&b, &Named::OnRaised, -1);
    auto cc = event.Add(&c, &Named::OnRaised, 1);
    auto plain = event.Add([&] { calls.push_back("plain"); });
    event.Raise();
    // Higher numbers run first: c has 1, then a and plain share the default in order of addition,
    // then b with -1.
    EXPECT_EQ(calls, (Calls{"c", "a", "plain", "b"}));
    // A listener and method that are still connected may not be added again; the refused call
    // leaves the count as it was, so one disconnect below brings it from 4 to 3.
    EXPECT_THROW(auto again = event.Add(&a, &Named::OnRaised), std::logic_error);
    ca.Disconnect();
    EXPECT_FALSE(ca.Connected());
    EXPECT_EQ(event.Count(), 3u);
    auto again = event.Add(&a, &Named::OnRaised);  // ended: the same listener may come back
    EXPECT_EQ(event.Count(), 4u);
}

TEST(Event, AHandlerThatEndsItsOwnConnectionFinishesItsCall) {
    Event<> event;
    int calls = 0;
    Connection self;
    std::string kept = "still here";
    // kept is copied into the handler itself, so reading it after Disconnect shows that ending the
    // connection did not destroy the running handler.
    self = event.Add([&, kept] {
        self.Disconnect();
        ++calls;
        EXPECT_EQ(kept, "still here");  // the handler's captures live until its call returns
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, ConnectionsOutliveTheirEventAndHandlersMayDestroyIt) {
    Connection survivor;
    {
        Event<> event;
        survivor = event.Add([] {});
        EXPECT_TRUE(survivor.Connected());
    }
    EXPECT_FALSE(survivor.Connected());
    survivor.Disconnect();

    auto event = std::make_unique<Event<>>();
    // The event is destroyed while its own Raise is still on the stack, so Raise must not touch
    // the event once this handler returns. The connection then outlives its event, as survivor
    // did.
    auto destroyer = event->Add([&] { event.reset(); });
    event->Raise();
    EXPECT_EQ(event, nullptr);
}

TEST(CallbackList, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    CallbackList list;
    Calls calls;
    auto thrower = list.Add([] { throw std::runtime_error("pump failed"); });
    auto next = list.Add([&] { calls.push_back("next"); });
    Connection removed;
    // Added before "removed", so that callback is still waiting in the same run when its
    // connection ends, and must be skipped.
    auto remover = list.Add([&] { removed.Disconnect(); });
    removed = list.Add([&] { calls.push_back("removed"); });
    list.Run();
    EXPECT_EQ(calls, Calls{"next"});
    EXPECT_TRUE(log.Contains("pump failed"));
    // Four were added and one was disconnected; throwing does not end a callback's connection.
    EXPECT_EQ(list.Size(), 3u);
}

}  // namespace
}  // namespace Engine
