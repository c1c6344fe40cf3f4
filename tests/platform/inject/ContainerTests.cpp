/*
 * Exercises the dependency container through small services, commands and guards that write what
 * happens to them into one shared journal. A test binds types into the project container or a
 * child, calls Start, resolves or fires something, and compares the journal with the exact
 * expected sequence, so both the order and the absence of calls are checked. Bindings come before
 * Start, which is also where a missing dependency is reported. The last tests cover signal
 * forwarding, factories and the memory pool.
 */
#include "platform/inject/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/inject/Factory.h"
#include "platform/inject/FireSignalCommand.h"
#include "platform/inject/MemoryPool.h"

namespace Inject {
namespace {

using Journal = std::vector<std::string>;

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
// One object behind four interfaces: binding it by its interfaces must be enough for the container
// to start, tick and dispose it.
struct Clock : IClock, IInitializable, ITickable, IDisposable {
    INJECT(Clock(std::shared_ptr<Journal> j)) : journal(std::move(j)) {}
    int Now() const override { return 42; }
    void Initialize() override { journal->push_back("clock start"); }
    void Tick() override { journal->push_back("clock tick"); }
    void Dispose() override { journal->push_back("clock end"); }
    std::shared_ptr<Journal> journal;
};
struct Locale : IInitializable, ILateDisposable {
    INJECT(Locale(std::shared_ptr<Journal> j)) : journal(std::move(j)) {}
    void Initialize() override { journal->push_back("locale start"); }
    void LateDispose() override { journal->push_back("locale late end"); }
    std::shared_ptr<Journal> journal;
};
struct Kernel : IInitializable, ITickable {
    // A reference parameter cannot be null, so IClock is a required dependency here, unlike the
    // pointer in Shop.
    INJECT(Kernel(std::shared_ptr<Journal> j, IClock& c)) : journal(std::move(j)), clock(c) {}
    void Initialize() override { journal->push_back("kernel start " + std::to_string(clock.Now())); }
    void Tick() override { journal->push_back("kernel tick"); }
    std::shared_ptr<Journal> journal;
    IClock& clock;
};
struct Settings {
    int value = 0;
};
struct Shop {
    // The raw pointer marks an optional dependency: it is null when nothing is bound for IClock.
    INJECT(Shop(std::shared_ptr<Settings> s, IClock* c)) : settings(std::move(s)), clock(c) {}
    std::shared_ptr<Settings> settings;
    IClock* clock;
};
struct Museum {
    INJECT(Museum(Settings* s)) : settings(s) {}
    Settings* settings;
};

class StartSignal : public Signal<> {};
class WindowSignal : public Signal<std::string, int> {};

struct Journaled {
    explicit Journaled(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    std::shared_ptr<Journal> journal;
};
// Writes "made" on construction and counts its runs, so the journal shows both when the container
// creates the command and whether later firings reuse the same object.
struct CountingCommand : Journaled {
    INJECT(CountingCommand(std::shared_ptr<Journal> j)) : Journaled(std::move(j)) { journal->push_back("made"); }
    void Execute(const std::string& name, int number) {
        ++runs;
        journal->push_back(name + std::to_string(number) + " run" + std::to_string(runs));
    }
    int runs = 0;
};
struct LeadingCommand : Journaled {
    INJECT(LeadingCommand(std::shared_ptr<Journal> j)) : Journaled(std::move(j)) {}
    // Takes just the first of the signal's two arguments; a command may accept a leading part of
    // them, or none as in NoArgsCommand.
    void Execute(const std::string& name) { journal->push_back("leading " + name); }
};
struct NoArgsCommand : Journaled {
    INJECT(NoArgsCommand(std::shared_ptr<Journal> j)) : Journaled(std::move(j)) {}
    void Execute() { journal->push_back("none"); }
};
// The guards log before they answer, so a guard that was never asked can be told from one that
// refused.
struct EvenGuard : Journaled {
    INJECT(EvenGuard(std::shared_ptr<Journal> j)) : Journaled(std::move(j)) {}
    bool Approve(const std::string&, int number) {
        journal->push_back("even?");
        return number % 2 == 0;
    }
};
struct OddGuard : Journaled {
    INJECT(OddGuard(std::shared_ptr<Journal> j)) : Journaled(std::move(j)) {}
    bool Approve(const std::string&, int number) {
        journal->push_back("odd?");
        return number % 2 == 1;
    }
};
struct NeverGuard : Journaled {
    INJECT(NeverGuard(std::shared_ptr<Journal> j)) : Journaled(std::move(j)) {}
    // A guard, like a command, may leave out the signal's arguments.
    bool Approve() {
        journal->push_back("never?");
        return false;
    }
};

// The journal is bound before each test body runs, because nearly all the types above need it in
// their constructor.
struct Fixture : ::testing::Test {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Container project;
    void SetUp() override { project.BindInstance(journal); }
};

TEST_F(Fixture, StartsInStartOrderThenBindingOrderAndTicksInBindingOrder) {
    // Clock keeps the default start order, which falls between Locale's -100 and Kernel's 100. It
    // therefore starts second although it was bound first, while ticks follow the order of
    // binding. Locale's late disposal comes after Clock's ordinary one.
    project.BindInterfacesTo<Clock, IClock>();
    project.Bind<Kernel>().WithStartOrder(100);
    project.Bind<Locale>().WithStartOrder(-100);
    project.Start();
    project.Tick();
    project.Dispose();
    EXPECT_EQ(*journal, (Journal{"locale start", "clock start", "kernel start 42", "clock tick", "kernel tick",
                                 "clock end", "locale late end"}));
}

TEST_F(Fixture, MissingBindingFailsAtStartNamingTheType) {
    project.Bind<Kernel>();
    try {
        project.Start();
        FAIL() << "started without IClock";
    } catch (const InjectError& e) {
        const std::string text = e.what();
        // The message has to name both the missing type and the type that asked for it.
        EXPECT_NE(text.find("IClock"), std::string::npos) << text;
        EXPECT_NE(text.find("Kernel"), std::string::npos) << text;
    }
}

TEST_F(Fixture, OptionalDependencyIsNullWhenAbsentAndBindingsCanBeRestrictedToOneConsumer) {
    // The restriction applies to the consumer being built: Shop gets the instance, Museum gets
    // null, and a direct TryResolve, which has no consumer, finds nothing either.
    project.BindInstance(std::make_shared<Settings>(Settings{7})).WhenInjectedInto<Shop>();
    project.Bind<Shop>();
    project.Bind<Museum>();
    project.Start();
    auto shop = project.Resolve<Shop>();
    EXPECT_EQ(shop->settings->value, 7);
    EXPECT_EQ(shop->clock, nullptr);
    EXPECT_EQ(project.Resolve<Museum>()->settings, nullptr);  // not the consumer: sees nothing
    EXPECT_EQ(project.TryResolve<Settings>(), nullptr);
}

TEST_F(Fixture, SinglesAreSharedAcrossInterfacesAndTransientsAreNot) {
    project.BindInterfacesAndSelfTo<Clock, IClock>();
    project.Bind<Settings>().AsTransient();
    project.Start();
    EXPECT_EQ(static_cast<IClock*>(project.Resolve<Clock>().get()), project.Resolve<IClock>().get());
    // Both temporaries live until the end of the full expression, so the second object cannot
    // reuse the first one's address and make the check meaningless.
    EXPECT_NE(project.Resolve<Settings>(), project.Resolve<Settings>());
}

struct IFirst {
    virtual ~IFirst() = default;
    virtual int First() const = 0;
};
struct ISecond {
    virtual ~ISecond() = default;
    virtual int Second() const = 0;
};
// ISecond is the second base, so its part of the object sits at a different address from Both
// itself; this is what makes pointer adjustment visible in the test below.
struct Both : IFirst, ISecond {
    int First() const override { return 1; }
    int Second() const override { return 2; }
};
struct BothReader {
    // The container can be injected as well, and it is the very one that builds the object.
    INJECT(BothReader(ISecond& s, std::shared_ptr<IFirst> f, Container& c))
        : second(s), first(std::move(f)), container(c) {}
    ISecond& second;
    std::shared_ptr<IFirst> first;
    Container& container;
};
// shared_from_this() works only if the shared_ptr that first took ownership saw the real type;
// otherwise it throws std::bad_weak_ptr.
struct SharesItself : std::enable_shared_from_this<SharesItself> {
    INJECT(SharesItself(std::shared_ptr<Journal> j)) : journal(std::move(j)) {}
    std::shared_ptr<Journal> journal;
};

TEST_F(Fixture, EachContractReachesItsOwnPartOfTheSingleAndATypeMayShareItself) {
    project.BindInterfacesAndSelfTo<Both, IFirst, ISecond>();
    project.Bind<BothReader>();
    project.Bind<SharesItself>();
    project.Start();
    auto both = project.Resolve<Both>();
    // The cast moves the pointer to the ISecond part. A container that kept one untyped address
    // for all contracts would hand out the IFirst part here.
    EXPECT_EQ(project.Resolve<ISecond>().get(), static_cast<ISecond*>(both.get()));
    EXPECT_EQ(project.Resolve<ISecond>()->Second(), 2);
    auto reader = project.Resolve<BothReader>();
    EXPECT_EQ(reader->second.Second(), 2);
    EXPECT_EQ(reader->first->First(), 1);
    EXPECT_EQ(&reader->container, &project);
    auto shared = project.Resolve<SharesItself>();
    EXPECT_EQ(shared->shared_from_this(), shared);
}

TEST_F(Fixture, ChildSeesParentAndPerSceneBindingsAreFreshInEachChild) {
    project.DeclareSignal<StartSignal>();
    project.DeclareSignal<WindowSignal>().PerScene();
    project.Bind<Settings>().PerScene();
    project.Start();
    // A per-scene declaration gives the project container no signal of its own; each child makes
    // one when it needs it.
    EXPECT_EQ(project.TryResolve<WindowSignal>(), nullptr);
    Container lobby(project, "lobby");
    Container game(project, "game");
    lobby.Start();
    game.Start();
    // StartSignal is declared without PerScene, so both children reach the project's single
    // object.
    EXPECT_EQ(lobby.Resolve<StartSignal>(), game.Resolve<StartSignal>());
    EXPECT_NE(lobby.Resolve<WindowSignal>(), game.Resolve<WindowSignal>());
    EXPECT_NE(lobby.Resolve<Settings>(), game.Resolve<Settings>());
    int heardInGame = 0;
    // The connection must be kept in a variable, since the subscription ends when it is destroyed.
    auto c = game.Resolve<WindowSignal>()->Subscribe([&](const std::string&, int) { ++heardInGame; });
    lobby.Resolve<WindowSignal>()->Fire("w", 1);
    EXPECT_EQ(heardInGame, 0);
    EXPECT_EQ(lobby.Resolve<WindowSignal>()->Name(), "WindowSignal");
}

TEST_F(Fixture, CommandIsMadeAtFirstFiringReusedAndGetsTheLeadingArguments) {
    project.BindSignal<WindowSignal>().ToCommand<CountingCommand>();  // declares the signal
    project.BindSignal<WindowSignal>().ToCommand<LeadingCommand>();
    project.BindSignal<WindowSignal>().ToCommand<NoArgsCommand>();
    project.Start();
    // Start checks the bindings but constructs no command, so "made" is not in the journal yet.
    EXPECT_TRUE(journal->empty());
    auto signal = project.Resolve<WindowSignal>();
    signal->Fire("a", 1);
    signal->Fire("b", 2);
    // "made" appears once and the second firing logs run2, so the command object is kept between
    // firings. Bindings of one signal run in the order they were made.
    EXPECT_EQ(*journal, (Journal{"made", "a1 run1", "leading a", "none", "b2 run2", "leading b", "none"}));
}

TEST_F(Fixture, GuardsAreAskedInOrderFirstRefusalSkipsAndGuardedBindingsEachRun) {
    project.BindSignal<WindowSignal>().ToCommand<LeadingCommand>().WithGuard<EvenGuard>();
    project.BindSignal<WindowSignal>().ToCommand<NoArgsCommand>().WithGuard<OddGuard>();
    project.BindSignal<WindowSignal>().ToCommand<CountingCommand>().WithGuard<NeverGuard>().WithGuard<EvenGuard>();
    project.Start();
    project.Resolve<WindowSignal>()->Fire("x", 2);
    // With 2, EvenGuard approves and its command runs, while OddGuard refuses. NeverGuard refuses
    // before the second EvenGuard is asked, and the missing "made" shows that a refused command is
    // not even constructed.
    EXPECT_EQ(*journal, (Journal{"even?", "leading x", "odd?", "never?"}));
}

TEST_F(Fixture, OnceOnlyBindingEndsAfterItsFirstApprovedRun) {
    project.BindSignal<WindowSignal>().ToCommand<CountingCommand>().WithGuard<EvenGuard>().OnceOnly();
    project.Start();
    auto signal = project.Resolve<WindowSignal>();
    signal->Fire("a", 1);
    signal->Fire("b", 2);
    signal->Fire("c", 4);
    // The refusal of 1 does not use up the binding. The approval of 2 does, so for 4 not even the
    // guard is asked.
    EXPECT_EQ(*journal, (Journal{"even?", "even?", "made", "b2 run1"}));
}

TEST_F(Fixture, SceneCommandsOnAProjectSignalEndWithTheScene) {
    project.DeclareSignal<WindowSignal>();
    project.Start();
    {
        Container scene(project, "lobby");
        scene.BindSignal<WindowSignal>().ToCommand<LeadingCommand>();
        scene.Start();
        project.Resolve<WindowSignal>()->Fire("in", 0);
    }
    // The scene container was destroyed at the end of the block and took its command binding
    // along, though the signal itself belongs to the project and lives on.
    project.Resolve<WindowSignal>()->Fire("out", 0);
    EXPECT_EQ(*journal, (Journal{"leading in"}));
}

// Fires while its container is being disposed of, which would reach the scene's commands if they
// were still subscribed.
struct SignallingOnDispose : IDisposable {
    INJECT(SignallingOnDispose(std::shared_ptr<StartSignal> s)) : signal(std::move(s)) {}
    void Dispose() override { signal->Fire(); }
    std::shared_ptr<StartSignal> signal;
};
struct Ending {
    Container* container = nullptr;
};
// Disposes of the container that owns it in the middle of its own run and then fires the signal
// again. It still reads its members after Dispose, so the command object has to stay alive until
// Execute returns.
struct EndingCommand : Journaled {
    INJECT(EndingCommand(std::shared_ptr<Journal> j, std::shared_ptr<Ending> e, std::shared_ptr<StartSignal> s))
        : Journaled(std::move(j)), ending(std::move(e)), signal(std::move(s)) {}
    void Execute() {
        journal->push_back("ending");
        // Stops endless recursion if the second firing does arrive; "ending" is logged before this
        // line, so such a call would still show up in the journal.
        if (++runs > 1) return;
        ending->container->Dispose();
        signal->Fire();  // while this command still runs
    }
    std::shared_ptr<Ending> ending;
    std::shared_ptr<StartSignal> signal;
    int runs = 0;
};

TEST_F(Fixture, DisposeEndsCommandSubscriptionsAtOnce) {
    project.DeclareSignal<StartSignal>();
    project.Start();
    {
        SCOPED_TRACE("a signal fired by a disposing service");
        Container scene(project, "lobby");
        scene.Bind<SignallingOnDispose>();
        scene.BindSignal<StartSignal>().ToCommand<NoArgsCommand>();
        scene.Start();
        scene.Dispose();
        EXPECT_EQ(*journal, Journal{});
        // No listener is left on the project's signal once Dispose returns, even though the scene
        // object still exists.
        EXPECT_EQ(project.Resolve<StartSignal>()->ListenerCount(), 0u);
    }
    {
        SCOPED_TRACE("a signal fired again by the command that ended its container");
        auto ending = std::make_shared<Ending>();
        Container scene(project, "game");
        // A plain pointer, so the instance bound into the scene does not own the scene in turn. It
        // has to be set before the signal fires.
        ending->container = &scene;
        scene.BindInstance(ending);
        scene.BindSignal<StartSignal>().ToCommand<EndingCommand>();
        scene.Start();
        project.Resolve<StartSignal>()->Fire();
        EXPECT_EQ(*journal, Journal{"ending"});
    }
}

TEST_F(Fixture, CommandWithMissingDependencyFailsAtStart) {
    // A separate container without the fixture's journal, so NoArgsCommand cannot be built.
    // Commands are constructed lazily, yet the gap must surface at Start rather than at the first
    // firing.
    Container bare;
    bare.BindSignal<StartSignal>().ToCommand<NoArgsCommand>();
    EXPECT_THROW(bare.Start(), InjectError);
}

class RelaySignal : public Signal<> {};

TEST_F(Fixture, FireSignalCommandForwards) {
    project.DeclareSignal<RelaySignal>();
    // The relayed signal is a template argument, so the binding needs no command class of its own.
    project.BindSignal<StartSignal>().ToCommand<FireSignalCommand<RelaySignal>>();
    project.Start();
    int relayed = 0;
    auto c = project.Resolve<RelaySignal>()->Subscribe([&] { ++relayed; });
    project.Resolve<StartSignal>()->Fire();
    EXPECT_EQ(relayed, 1);
}

struct Enemy {
    // Injected parameters come first and the caller's come last, the order in which the factory
    // fills them.
    INJECT(Enemy(std::shared_ptr<Journal> j, int h)) : journal(std::move(j)), health(h) {}
    // The pool calls these two hooks on an item as it leaves and as it comes back.
    void OnTakenFromPool() { journal->push_back("taken"); }
    void OnReturnedToPool() { journal->push_back("returned"); }
    std::shared_ptr<Journal> journal;
    int health;
};

TEST_F(Fixture, FactoryPassesParametersAfterTheInjectedOnes) {
    BindFactory<Enemy, int>(project);
    project.Start();
    auto enemy = project.Resolve<IFactory<Enemy, int>>()->Create(30);
    EXPECT_EQ(enemy->health, 30);
    EXPECT_EQ(enemy->journal, journal);
}

TEST_F(Fixture, PoolReusesItemsAndCallsTheirHooks) {
    // The pool is given its own way to make items, so this test needs no container.
    MemoryPool<Enemy> pool([this] { return std::make_shared<Enemy>(journal, 5); });
    pool.Prewarm(1);
    auto first = pool.Spawn();
    pool.Despawn(first);
    auto again = pool.Spawn();
    // The returned item is handed out again instead of a new one, which is why the total stays at
    // 1.
    EXPECT_EQ(first, again);
    EXPECT_EQ(pool.NumTotal(), 1u);
    EXPECT_THROW(pool.Despawn(std::make_shared<Enemy>(journal, 1)), std::logic_error);
    // Prewarm logged nothing, so making an item is not taking it. The foreign enemy was refused
    // before its hook ran, or a second "returned" would stand here.
    EXPECT_EQ(*journal, (Journal{"taken", "returned", "taken"}));
}

}  // namespace
}  // namespace Inject
