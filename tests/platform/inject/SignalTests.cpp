/*
 * Checks the rules by which a signal calls its listeners: order by priority, changes made while it
 * fires, the lifetime of connections, and calls made on subscribing for a firing already past.
 * Listeners mostly write to a log that is compared in full, so an extra call fails a test as
 * surely as a missing one. Subscribe returns a connection that must be kept, because destroying it
 * ends the subscription.
 */
#include "platform/inject/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Inject {
namespace {

class ScoreSignal : public Signal<int> {};
class PingSignal : public Signal<> {};

// The log is borrowed and must outlive the listener. Having a name and a score in one entry shows
// who was called and with what.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnScore(int score) { log->push_back(name + std::to_string(score)); }
    void OnPing() { log->push_back(name); }
};

TEST(Signal, PriorityThenSubscriptionOrder) {
    ScoreSignal signal;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, d{&log, "d"};
    auto ca = signal.Subscribe(&a, &Listener::OnScore);
    // A higher number is called earlier and the default is 0: c has 5, then a and d in the order
    // they subscribed, then b with -10.
    auto cb = signal.Subscribe(&b, &Listener::OnScore, -10);
    auto cc = signal.Subscribe(&c, &Listener::OnScore, 5);
    auto cd = signal.Subscribe(&d, &Listener::OnScore);
    signal.Fire(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "a1", "d1", "b1"}));
}

TEST(Signal, ASubscriptionDuringAFiringCountsFromTheNextOneADisconnectionAtOnce) {
    PingSignal signal;
    std::vector<std::string> log;
    Listener late{&log, "late"}, second{&log, "second"};
    Engine::Connection lateConnection, secondConnection;
    auto first = signal.Subscribe([&] {
        log.push_back("first");
        // The check keeps the second firing from subscribing the listener again.
        if (!lateConnection.Connected()) lateConnection = signal.Subscribe(&late, &Listener::OnPing);
        secondConnection.Disconnect();
    });
    secondConnection = signal.Subscribe(&second, &Listener::OnPing);
    signal.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));  // added during: not yet; disconnected: at once
    log.clear();
    signal.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Signal, DestroyedConnectionIsNeverCalledEvenDuringAFiring) {
    PingSignal signal;
    int calls = 0;
    // The connection sits in a unique_ptr so that a listener can destroy it, rather than
    // disconnect it, while the signal fires. The destroying listener subscribes first and so runs
    // first.
    auto victim = std::make_unique<Engine::Connection>();
    auto killer = signal.Subscribe([&] { victim.reset(); });
    *victim = signal.Subscribe([&] { ++calls; });
    signal.Fire();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(Signal, AFiringStartedInsideAListenerIsALaterFiring) {
    ScoreSignal signal;
    std::vector<std::string> log;
    Listener late{&log, "late"}, gone{&log, "gone"};
    Engine::Connection lateConnection, goneConnection;
    auto first = signal.Subscribe(
        [&](int depth) {
            log.push_back("first" + std::to_string(depth));
            // Ends the recursion: the firing with 1 starts one with 2, which returns here.
            if (depth > 1) return;
            lateConnection = signal.Subscribe(&late, &Listener::OnScore);
            goneConnection.Disconnect();
            signal.Fire(2);
        },
        10);
    goneConnection = signal.Subscribe(&gone, &Listener::OnScore);
    signal.Fire(1);
    // the inner firing hears "late", the outer one does not; neither hears "gone"
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(Signal, ASubscriberDestroyedWithItsConnectionDuringTheFiringIsSkipped) {
    // Listener and connection die together, so after the reset the signal would hold a pointer to
    // a destroyed object if it still meant to call it.
    struct Subscriber {
        Listener listener;
        Engine::Connection connection;
    };
    PingSignal signal;
    std::vector<std::string> log;
    auto dying = std::make_unique<Subscriber>(Subscriber{{&log, "dying"}, {}});
    auto killer = signal.Subscribe([&] { dying.reset(); });
    // Subscribed after the killer at equal priority, so the killer's turn comes first.
    dying->connection = signal.Subscribe(&dying->listener, &Listener::OnPing);
    signal.Fire();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(Signal, DoubleSubscriptionNamesTheSignalUntilTheFirstConnectionEnds) {
    ScoreSignal signal;
    signal.SetName("ScoreSignal");
    std::vector<std::string> log;
    Listener a{&log, "a"};
    auto c = signal.Subscribe(&a, &Listener::OnScore);
    try {
        // The same object with the same method counts as a duplicate and throws, and the message
        // carries the name set above. Once the first connection has ended, the pair may subscribe
        // again.
        auto again = signal.Subscribe(&a, &Listener::OnScore);
        FAIL() << "second subscription accepted";
    } catch (const SignalError& e) {
        EXPECT_NE(std::string(e.what()).find("ScoreSignal"), std::string::npos);
    }
    c.Disconnect();
    c.Disconnect();  // a second end does nothing
    auto again = signal.Subscribe(&a, &Listener::OnScore);
    signal.Fire(3);
    EXPECT_EQ(log, std::vector<std::string>{"a3"});
}

TEST(Signal, CallIfFiredIsRememberedUntilTheLastListenerLeaves) {
    ScoreSignal signal;
    std::vector<int> seen;
    signal.Fire(7);  // nobody listens yet
    {
        // Called at once with the remembered 7, inside Subscribe. The plain subscription below
        // gets nothing for the past firing.
        auto c = signal.Subscribe([&](int v) { seen.push_back(v); }, 0, Subscription::CallIfFired);
        EXPECT_EQ(seen, std::vector<int>{7});
        auto plain = signal.Subscribe([&](int v) { seen.push_back(-v); });
        EXPECT_EQ(seen, std::vector<int>{7});
    }
    // every listener left: the firing is forgotten
    auto later = signal.Subscribe([&](int v) { seen.push_back(v * 10); }, 0, Subscription::CallIfFired);
    EXPECT_EQ(seen, std::vector<int>{7});
}

class NamedScoreSignal : public Signal<std::string, int> {};

TEST(Signal, ALateCallGetsACopyOfTheLastArgumentsThatAFiringInsideItLeavesWhole) {
    // Only the last firing, "second" with 2, is remembered. The late call fires again from inside,
    // which replaces the remembered arguments, yet its own references must still read "second2"
    // afterwards; references into the signal's storage would show the third name instead.
    NamedScoreSignal signal;
    signal.Fire("first", 1);
    signal.Fire("second", 2);
    std::vector<std::string> seen;
    auto keep = signal.Subscribe([](const std::string&, int) {});
    auto late = signal.Subscribe(
        [&](const std::string& name, int score) {
            seen.push_back(name + std::to_string(score));
            // The condition stops the recursion, as the inner firing passes 3. That firing already
            // reaches this listener, so it is subscribed before its late call is made.
            if (score == 2) signal.Fire("third, long enough to live on the heap", 3);
            seen.push_back(name + std::to_string(score));
        },
        0, Subscription::CallIfFired);
    EXPECT_EQ(seen, (std::vector<std::string>{"second2", "third, long enough to live on the heap3",
                                              "third, long enough to live on the heap3", "second2"}));
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    Engine::Connection c;
    {
        PingSignal signal;
        c = signal.Subscribe([] {});
    }
    // The connection notices that its signal is gone, and a later Disconnect must not touch the
    // destroyed object.
    EXPECT_FALSE(c.Connected());
    c.Disconnect();
}

TEST(Signal, ListenerMayDestroyTheSignalWhileItFires) {
    auto signal = std::make_unique<PingSignal>();
    int after = 0;
    // Destroys the signal while its Fire is still on the stack, so Fire may not use the signal's
    // own members once this call returns.
    auto a = signal->Subscribe([&] { signal.reset(); });
    auto b = signal->Subscribe([&] { ++after; });
    signal->Fire();
    EXPECT_EQ(signal, nullptr);
}

TEST(Signal, AThrowingListenerLeavesTheSignalUsable) {
    PingSignal signal;
    int later = 0;
    auto thrower = signal.Subscribe([] { throw std::runtime_error("listener failed"); });
    // The exception passes through Fire to the caller, and the signal must leave its firing state
    // on that path too.
    EXPECT_THROW(signal.Fire(), std::runtime_error);
    // Needed before the next Fire, which would otherwise throw again.
    thrower.Disconnect();
    auto next = signal.Subscribe([&] { ++later; });
    signal.Fire();
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace Inject
