#pragma once
// The dependency container: one project container for the run, one child per scene.
//
//   container.Bind<Player>();                                      // single, as itself, created on first use
//   container.Bind<IAudioPlayer, AudioPlayer>();                    // single, under an interface
//   container.BindInterfacesTo<RealTime, IRealTime>();             // under the listed interfaces only
//   container.BindInterfacesAndSelfTo<Server, IServer>();
//   container.BindInstance(settings).WhenInjectedInto<PurchaseManager>();
//   container.Bind<ViewState>().PerScene();                         // every child gets its own, this one none
//   container.DeclareSignal<SceneAppearSignal>();                   // project-wide
//   container.DeclareSignal<PushWindowSignal>().PerScene();
//   container.BindSignal<ApplicationStartSignal>().ToCommand<ConfigureApplicationCommand>();
//   container.Start();                                              // validates, then starts its parts
//
// A single bound service that derives from IInitializable, ITickable, IDisposable (Lifecycle.h) plays that
// role. Start() checks every binding first: a missing dependency fails there, naming the type.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"
#include "platform/inject/Signal.h"
#include "platform/inject/TypeId.h"

namespace Inject {

class InjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Container;

namespace detail {

// A command binding's subscription, ended first thing when its container ends.
struct CommandSubscription {
    Engine::Connection connection;
};

struct Dependency {
    TypeKey type;
    std::string name;
    bool optional;
};

// Makes and caches the object behind one or more contracts.
struct Provider {
    TypeKey concrete = nullptr;
    std::string name;
    bool single = true;
    std::vector<Dependency> dependencies;
    std::function<std::shared_ptr<void>(Container&)> make;
    std::shared_ptr<void> instance;
    bool creating = false;
    // Role views of an instance, set when the concrete type has the role.
    IInitializable* (*asInitializable)(void*) = nullptr;
    ITickable* (*asTickable)(void*) = nullptr;
    ILateTickable* (*asLateTickable)(void*) = nullptr;
    IFixedTickable* (*asFixedTickable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;
    ILateDisposable* (*asLateDisposable)(void*) = nullptr;
    std::function<void(void*)> onCreated;  // names signals
    bool nonLazy = false;
    int startOrder = 0;
    std::size_t startStep = static_cast<std::size_t>(-1);
};

struct Binding {
    TypeKey contract;
    std::string contractName;
    std::shared_ptr<Provider> provider;
    std::shared_ptr<void> (*cast)(const std::shared_ptr<void>&);  // concrete -> contract
    TypeKey consumer = nullptr;                                   // WhenInjectedInto
    std::string consumerName;
};

template <class Concrete, class Contract>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& instance) {
    Contract* contract = static_cast<Concrete*>(instance.get());
    return std::shared_ptr<void>(instance, contract);
}

// Call o.Execute / o.Approve with the given arguments, when it takes them (SFINAE-friendly).
struct CallExecute {
    template <class O, class... A>
    requires requires(O& o, A&... a) { o.Execute(a...); }
    decltype(auto) operator()(O& o, A&... a) const { return o.Execute(a...); }
};
struct CallApprove {
    template <class O, class... A>
    requires requires(O& o, A&... a) { o.Approve(a...); }
    decltype(auto) operator()(O& o, A&... a) const { return o.Approve(a...); }
};

template <std::size_t K, class F, class O, class Tuple>
constexpr bool TakesLeading() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::is_invocable_v<F, O&, const std::tuple_element_t<I, Tuple>&...>;
    }
    (std::make_index_sequence<K>{});
}

// Calls with as many of the leading arguments as the handler takes (commands and guards may take fewer).
// The choice is made on K alone, so only the branch taken is instantiated.
template <std::size_t K, class F, class O, class Tuple>
decltype(auto) InvokeLeading(F f, O& object, const Tuple& args) {
    if constexpr (TakesLeading<K, F, O, Tuple>()) {
        return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
            return f(object, std::get<I>(args)...);
        }
        (std::make_index_sequence<K>{});
    } else {
        static_assert(K > 0, "the handler takes none of the signal's leading arguments");
        if constexpr (K > 0) return InvokeLeading<K - 1>(f, object, args);
    }
}

}  // namespace detail

// Chained settings of one binding.
class BindingRef {
public:
    BindingRef(Container& container, std::vector<std::size_t> bindings, std::shared_ptr<detail::Provider> provider,
               std::size_t templateIndex)
        : _container(container), _bindings(std::move(bindings)), _provider(std::move(provider)),
          _templateIndex(templateIndex) {}

    // Only `Consumer` receives this binding.
    template <class Consumer>
    BindingRef& WhenInjectedInto() {
        SetConsumer(TypeOf<Consumer>(), TypeName<Consumer>());
        return *this;
    }
    // A fresh object for every request instead of one shared single.
    BindingRef& AsTransient();
    // Created when the container starts rather than on first use.
    BindingRef& NonLazy();
    // Initialisation order among the container's parts (default 0; lower first, ties in binding order).
    BindingRef& WithStartOrder(int order);
    // Not bound here: every child container gets its own copy of this binding.
    BindingRef& PerScene();

private:
    void SetConsumer(TypeKey consumer, const std::string& name);
    Container& _container;
    std::vector<std::size_t> _bindings;
    std::shared_ptr<detail::Provider> _provider;
    std::size_t _templateIndex;
};

template <class S>
class SignalBindingBuilder;

class Container {
public:
    Container();
    explicit Container(Container& parent, std::string name = "scene");
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    const std::string& Name() const { return _name; }
    Container* Parent() const { return _parent; }

    // --- Bindings -----------------------------------------------------------------------------------
    template <class Contract, class Concrete = Contract>
    BindingRef Bind() {
        static_assert(std::is_base_of_v<Contract, Concrete>, "the concrete type must derive from the contract");
        auto provider = MakeProvider<Concrete>();
        return Register<Concrete, Contract>(provider);
    }

    template <class Concrete, class... Interfaces>
    BindingRef BindInterfacesTo() {
        static_assert(sizeof...(Interfaces) > 0, "name the interfaces to bind");
        auto provider = MakeProvider<Concrete>();
        return Register<Concrete, Interfaces...>(provider);
    }

    template <class Concrete, class... Interfaces>
    BindingRef BindInterfacesAndSelfTo() {
        auto provider = MakeProvider<Concrete>();
        return Register<Concrete, Concrete, Interfaces...>(provider);
    }

    template <class T>
    BindingRef BindInstance(std::shared_ptr<T> instance) {
        return BindInstanceAs<T, T>(std::move(instance));
    }

    template <class Contract, class T>
    BindingRef BindInstanceAs(std::shared_ptr<T> instance) {
        auto provider = std::make_shared<detail::Provider>();
        FillProvider<T>(*provider);
        provider->instance = instance;
        provider->make = [instance](Container&) { return std::shared_ptr<void>(instance); };
        return Register<T, Contract>(provider);
    }

    // A single made by a function of the container (for objects built from runtime data).
    template <class Contract, class F>
    BindingRef BindMethod(F&& make) {
        using Made = typename std::invoke_result_t<F, Container&>::element_type;
        auto provider = std::make_shared<detail::Provider>();
        FillProvider<Made>(*provider);
        provider->make = [make = std::forward<F>(make)](Container& c) { return std::shared_ptr<void>(make(c)); };
        return Register<Made, Contract>(provider);
    }

    // --- Signals -------------------------------------------------------------------------------------
    template <class S>
    BindingRef DeclareSignal() {
        static_assert(std::is_base_of_v<SignalBase, S>, "a signal derives from Inject::Signal");
        return Bind<S>();
    }

    template <class S>
    bool IsSignalDeclared() const {
        for (const Container* c = this; c != nullptr; c = c->_parent)
            if (c->FindLocal(TypeOf<S>(), nullptr) != nullptr) return true;
        return false;
    }

    // Binds a signal to commands; an undeclared signal is declared here.
    template <class S>
    SignalBindingBuilder<S> BindSignal();

    // --- Resolving -------------------------------------------------------------------------------------
    template <class T>
    std::shared_ptr<T> Resolve() {
        auto found = TryResolve<T>();
        if (!found) throw InjectError("Missing binding for " + TypeName<T>());
        return found;
    }

    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveRaw(TypeOf<T>(), nullptr));
    }

    template <class T>
    bool HasBinding() const {
        for (const Container* c = this; c != nullptr; c = c->_parent)
            if (c->FindLocal(TypeOf<T>(), nullptr) != nullptr) return true;
        return false;
    }

    // Makes a new T with its dependencies from this container (not bound anywhere).
    template <class T, class... Extra>
    std::shared_ptr<T> Instantiate(Extra&&... extra) {
        return Construct<T>(std::forward<Extra>(extra)...);
    }

    // Method injection into an object made elsewhere (a component).
    template <class T>
    void Inject(T& object) {
        static_assert(detail::HasInjectMethod<T>::value, "the type declares no INJECT_METHOD");
        using Args = typename detail::SignatureArgs<typename T::InjectMethodSignature>::Tuple;
        CallWithDependencies<Args>(TypeOf<T>(), TypeName<T>(), [&](auto&&... args) { object.Construct(args...); });
    }

    // --- Life -------------------------------------------------------------------------------------------
    // Validates the bindings (a missing one throws InjectError naming it), creates the eager singles and
    // calls the initialisable parts in start order.
    void Start();
    bool Started() const { return _started; }
    void Tick();
    void LateTick();
    void FixedTick();
    // Disposables in reverse binding order, then late disposables; then the objects are released.
    void Dispose();
    bool Disposed() const { return _disposed; }

    // A part run at start among the initialisables (command subscriptions use it); `describe` names it
    // in the start-up log.
    void AddStartStep(int order, std::function<void()> step, std::function<std::string()> describe = {});
    // Run when the container ends, after its disposables, in the order added (a mediator's end, say).
    void AddDisposeAction(std::function<void()> action) { _disposeActions.push_back(std::move(action)); }
    // Connections and objects that end when this container ends.
    void Keep(Engine::Connection connection) { _connections.Add(std::move(connection)); }
    void KeepAlive(std::shared_ptr<void> object) { _keptAlive.push_back(std::move(object)); }
    // Checked at Start like a binding: the dependencies of a type made on demand (commands, guards).
    void AddCheck(std::string consumerName, TypeKey consumer, std::vector<detail::Dependency> dependencies);

    // Internal to bindings.
    std::shared_ptr<void> ResolveRaw(TypeKey type, TypeKey consumer);
    std::size_t NextSequence() { return _sequence++; }

private:
    friend class BindingRef;
    template <class S>
    friend class SignalBindingBuilder;

    struct StartStep {
        int order;
        std::size_t sequence;
        std::function<void()> run;
        std::function<std::string()> describe;
    };
    struct Check {
        std::string consumerName;
        TypeKey consumer;
        std::vector<detail::Dependency> dependencies;
    };
    struct Template {
        std::function<void(Container&)> apply;
        std::size_t sequence;
    };

    template <class T>
    void FillProvider(detail::Provider& provider) {
        provider.concrete = TypeOf<T>();
        provider.name = TypeName<T>();
        if constexpr (std::is_base_of_v<IInitializable, T>)
            provider.asInitializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<ITickable, T>)
            provider.asTickable = [](void* p) -> ITickable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<ILateTickable, T>)
            provider.asLateTickable = [](void* p) -> ILateTickable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<IFixedTickable, T>)
            provider.asFixedTickable = [](void* p) -> IFixedTickable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<IDisposable, T>)
            provider.asDisposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<ILateDisposable, T>)
            provider.asLateDisposable = [](void* p) -> ILateDisposable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<SignalBase, T>) {
            provider.onCreated = [name = provider.name](void* p) { static_cast<T*>(p)->SetName(name); };
        }
    }

    template <class T>
    std::shared_ptr<detail::Provider> MakeProvider() {
        auto provider = std::make_shared<detail::Provider>();
        FillProvider<T>(*provider);
        provider->dependencies = DependenciesOf<T>();
        provider->make = [](Container& c) { return std::shared_ptr<void>(c.Construct<T>()); };
        return provider;
    }

    template <class T>
    static std::vector<detail::Dependency> DependenciesOf() {
        std::vector<detail::Dependency> out;
        if constexpr (detail::HasInjectSignature<T>::value) {
            using Args = typename detail::SignatureArgs<typename T::InjectSignature>::Tuple;
            AppendDependencies<Args>(out, std::make_index_sequence<std::tuple_size_v<Args>>{});
        }
        return out;
    }

    template <class Args, std::size_t... I>
    static void AppendDependencies(std::vector<detail::Dependency>& out, std::index_sequence<I...>) {
        (AppendDependency<std::tuple_element_t<I, Args>>(out), ...);
    }

    template <class P>
    static void AppendDependency(std::vector<detail::Dependency>& out) {
        if constexpr (!detail::IsContainerParam<P>) {
            using Traits = detail::Param<P>;
            out.push_back({TypeOf<typename Traits::Service>(), TypeName<typename Traits::Service>(), Traits::optional});
        }
    }

    template <class P>
    decltype(auto) Argument(TypeKey consumer, const std::string& consumerName) {
        if constexpr (detail::IsContainerParam<P>) {
            return static_cast<Container&>(*this);
        } else {
            using Traits = detail::Param<P>;
            using Service = typename Traits::Service;
            auto raw = std::static_pointer_cast<Service>(ResolveRaw(TypeOf<Service>(), consumer));
            if constexpr (!Traits::optional) {
                if (!raw)
                    throw InjectError("Missing binding for " + TypeName<Service>() + " required by " + consumerName);
            }
            return ArgumentHolder<P>{std::move(raw)};
        }
    }

    // Keeps a resolved service alive while the constructor runs and converts it to the parameter kind.
    template <class P>
    struct ArgumentHolder {
        std::shared_ptr<typename detail::Param<P>::Service> ptr;
        operator P() const {
            if constexpr (std::is_pointer_v<P>) return ptr.get();
            else if constexpr (std::is_reference_v<P>) return *ptr;
            else return P(ptr);
        }
    };

    template <class Args, class F>
    void CallWithDependencies(TypeKey consumer, const std::string& consumerName, F&& f) {
        CallWithDependenciesImpl<Args>(consumer, consumerName, std::forward<F>(f),
                                       std::make_index_sequence<std::tuple_size_v<Args>>{});
    }

    template <class Args, class F, std::size_t... I>
    void CallWithDependenciesImpl(TypeKey consumer, const std::string& consumerName, F&& f, std::index_sequence<I...>) {
        std::tuple<decltype(Argument<std::tuple_element_t<I, Args>>(consumer, consumerName))...> arguments{
            Argument<std::tuple_element_t<I, Args>>(consumer, consumerName)...};
        f(static_cast<std::tuple_element_t<I, Args>>(std::get<I>(arguments))...);
    }

    template <class T, class... Extra>
    std::shared_ptr<T> Construct(Extra&&... extra) {
        if constexpr (detail::HasInjectSignature<T>::value) {
            using Args = typename detail::SignatureArgs<typename T::InjectSignature>::Tuple;
            constexpr std::size_t injected = std::tuple_size_v<Args> - sizeof...(Extra);
            return ConstructImpl<T, Args>(std::make_index_sequence<injected>{}, std::forward<Extra>(extra)...);
        } else {
            return std::make_shared<T>(std::forward<Extra>(extra)...);
        }
    }

    template <class T, class Args, std::size_t... I, class... Extra>
    std::shared_ptr<T> ConstructImpl(std::index_sequence<I...>, Extra&&... extra) {
        const std::string consumerName = TypeName<T>();
        const TypeKey consumer = TypeOf<T>();
        std::tuple<decltype(Argument<std::tuple_element_t<I, Args>>(consumer, consumerName))...> arguments{
            Argument<std::tuple_element_t<I, Args>>(consumer, consumerName)...};
        return std::make_shared<T>(static_cast<std::tuple_element_t<I, Args>>(std::get<I>(arguments))...,
                                   std::forward<Extra>(extra)...);
    }

    template <class Concrete, class... Contracts>
    BindingRef Register(const std::shared_ptr<detail::Provider>& provider) {
        std::vector<std::size_t> indices;
        (indices.push_back(AddBinding(detail::Binding{
             TypeOf<Contracts>(), TypeName<Contracts>(), provider, &detail::CastTo<Concrete, Contracts>, nullptr, {}})),
         ...);
        AddRoles(provider);
        return BindingRef(*this, std::move(indices), provider, static_cast<std::size_t>(-1));
    }

    std::size_t AddBinding(detail::Binding binding);
    void AddRoles(const std::shared_ptr<detail::Provider>& provider);
    const detail::Binding* FindLocal(TypeKey type, TypeKey consumer) const;
    std::shared_ptr<void> Get(detail::Provider& provider);
    void Validate() const;
    void MakePerScene(const std::vector<std::size_t>& bindings, const std::shared_ptr<detail::Provider>& provider);

    std::string _name;
    Container* _parent = nullptr;
    std::vector<detail::Binding> _bindings;
    std::unordered_map<TypeKey, std::vector<std::size_t>> _byContract;
    std::vector<std::shared_ptr<detail::Provider>> _rolesInOrder;  // binding order, once each
    std::vector<StartStep> _startSteps;
    std::vector<Template> _perScene;              // applied to every child
    std::vector<std::shared_ptr<void>> _created;  // creation order, released in reverse
    std::vector<ITickable*> _tickables;
    std::vector<ILateTickable*> _lateTickables;
    std::vector<IFixedTickable*> _fixedTickables;
    std::vector<Check> _checks;
    std::vector<std::function<void()>> _disposeActions;
    std::vector<std::shared_ptr<void>> _keptAlive;
    Engine::ConnectionSet _connections;
    std::vector<std::shared_ptr<detail::CommandSubscription>> _commandSubscriptions;
    std::size_t _sequence = 0;
    bool _started = false;
    bool _disposed = false;
};

// BindSignal<S>().ToCommand<C>().WithGuard<G>().OnceOnly();
// The command is made in this container at the signal's first firing and reused; guards are asked in
// binding order and the first refusal skips the command; a once-only binding ends after its first run.
// Commands and guards may take fewer arguments than the signal carries: they get the leading ones.
template <class S>
class SignalBindingBuilder {
    using ArgsTuple = typename SignalArgs<S>::Tuple;

public:
    explicit SignalBindingBuilder(Container& container) : _container(container), _state(std::make_shared<State>()) {
        Schedule();
    }

    template <class C>
    SignalBindingBuilder& ToCommand() {
        _state->commandName = TypeName<C>();
        _container.AddCheck(TypeName<C>(), TypeOf<C>(), Container::DependenciesOf<C>());
        auto slot = std::make_shared<std::shared_ptr<C>>();
        _state->invoke = [slot](Container& container, const ArgsTuple& args) {
            if (!*slot) *slot = container.Instantiate<C>();
            std::shared_ptr<C> command = *slot;  // the command may end the container that holds it
            detail::InvokeLeading<std::tuple_size_v<ArgsTuple>>(detail::CallExecute{}, *command, args);
        };
        return *this;
    }

    template <class G>
    SignalBindingBuilder& WithGuard() {
        _container.AddCheck(TypeName<G>(), TypeOf<G>(), Container::DependenciesOf<G>());
        auto slot = std::make_shared<std::shared_ptr<G>>();
        _state->guards.push_back([slot](Container& container, const ArgsTuple& args) -> bool {
            if (!*slot) *slot = container.Instantiate<G>();
            std::shared_ptr<G> guard = *slot;
            return static_cast<bool>(
                detail::InvokeLeading<std::tuple_size_v<ArgsTuple>>(detail::CallApprove{}, *guard, args));
        });
        return *this;
    }

    SignalBindingBuilder& OnceOnly() {
        _state->once = true;
        return *this;
    }

private:
    struct State : detail::CommandSubscription {
        std::string commandName;
        std::function<void(Container&, const ArgsTuple&)> invoke;
        std::vector<std::function<bool(Container&, const ArgsTuple&)>> guards;
        bool once = false;
        bool done = false;
    };

    void Schedule() {
        Container* container = &_container;
        std::shared_ptr<State> state = _state;
        _container.AddStartStep(
            0,
            [container, state]() {
                auto signal = container->Resolve<S>();
                std::weak_ptr<State> weakState = state;
                auto handler = [container, weakState](const ArgsTuple& tuple) {
                    auto s = weakState.lock();
                    if (!s || s->done || !s->invoke) return;
                    for (auto& guard : s->guards)
                        if (!guard(*container, tuple)) return;
                    if (s->once) {
                        s->done = true;
                        s->connection.Disconnect();
                    }
                    s->invoke(*container, tuple);
                };
                state->connection = SubscribeTuple(*signal, std::move(handler));
                container->_commandSubscriptions.push_back(state);
            },
            [state] { return TypeName<S>() + " -> " + state->commandName; });
    }

    template <class H, class... A>
    static Engine::Connection SubscribeTuple(Signal<A...>& signal, H handler) {
        return signal.Subscribe([handler = std::move(handler)](A... args) { handler(ArgsTuple(args...)); });
    }

    Container& _container;
    std::shared_ptr<State> _state;
};

template <class S>
SignalBindingBuilder<S> Container::BindSignal() {
    if (!IsSignalDeclared<S>()) DeclareSignal<S>();
    return SignalBindingBuilder<S>(*this);
}

}  // namespace Inject
