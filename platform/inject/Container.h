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
//
// A binding costs its installer little to compile: the templates only fill constant tables per type (how to
// make it from the container, which roles it plays, how to reach each contract, how a command or guard is
// called with a signal's leading arguments), and Container.cpp does the rest, untyped. An installer binds
// hundreds of types, so nothing per binding may instantiate a std::function, a lambda or a shared_ptr's
// control block.
#include <array>
#include <cstddef>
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

// Names are read from the type's identity only when a message or the start-up log needs them.
using Identity = const std::type_info*;

// The roles a concrete type may play; a signal is named after its type when it is made.
enum class Role { Initializable, Tickable, LateTickable, FixedTickable, Disposable, LateDisposable, Signal };

constexpr unsigned RoleBit(Role role) { return 1u << static_cast<unsigned>(role); }
inline constexpr unsigned LifecycleRoles = RoleBit(Role::Signal) - 1;

// What the container knows of a concrete type; one constant per type.
struct TypeInfo {
    TypeKey type;
    Identity name;
    unsigned roles;                          // RoleBit of each role
    void* (*view)(void* object, Role role);  // the object as the role's interface; null without roles
};

template <class T>
inline constexpr unsigned RolesOf = (std::is_base_of_v<IInitializable, T> ? RoleBit(Role::Initializable) : 0u) |
                                    (std::is_base_of_v<ITickable, T> ? RoleBit(Role::Tickable) : 0u) |
                                    (std::is_base_of_v<ILateTickable, T> ? RoleBit(Role::LateTickable) : 0u) |
                                    (std::is_base_of_v<IFixedTickable, T> ? RoleBit(Role::FixedTickable) : 0u) |
                                    (std::is_base_of_v<IDisposable, T> ? RoleBit(Role::Disposable) : 0u) |
                                    (std::is_base_of_v<ILateDisposable, T> ? RoleBit(Role::LateDisposable) : 0u) |
                                    (std::is_base_of_v<SignalBase, T> ? RoleBit(Role::Signal) : 0u);

template <class T>
void* RoleView(void* object, Role role) {
    T* typed = static_cast<T*>(object);
    if constexpr (std::is_base_of_v<IInitializable, T>)
        if (role == Role::Initializable) return static_cast<IInitializable*>(typed);
    if constexpr (std::is_base_of_v<ITickable, T>)
        if (role == Role::Tickable) return static_cast<ITickable*>(typed);
    if constexpr (std::is_base_of_v<ILateTickable, T>)
        if (role == Role::LateTickable) return static_cast<ILateTickable*>(typed);
    if constexpr (std::is_base_of_v<IFixedTickable, T>)
        if (role == Role::FixedTickable) return static_cast<IFixedTickable*>(typed);
    if constexpr (std::is_base_of_v<IDisposable, T>)
        if (role == Role::Disposable) return static_cast<IDisposable*>(typed);
    if constexpr (std::is_base_of_v<ILateDisposable, T>)
        if (role == Role::LateDisposable) return static_cast<ILateDisposable*>(typed);
    if constexpr (std::is_base_of_v<SignalBase, T>)
        if (role == Role::Signal) return static_cast<SignalBase*>(typed);
    return nullptr;
}

template <class T>
constexpr auto RoleViewOf() {
    if constexpr (RolesOf<T> != 0) return &RoleView<T>;
    else return static_cast<void* (*)(void*, Role)>(nullptr);
}

template <class T>
inline constexpr TypeInfo TypeInfoOf{TypeOf<T>(), &typeid(T), RolesOf<T>, RoleViewOf<T>()};

// A contract a binding answers to, and the step from the concrete object to it (none when the same type).
struct Contract {
    TypeKey type;
    Identity name;
    void* (*cast)(void*);
};

template <class Concrete, class C>
void* CastTo(void* object) {
    return static_cast<C*>(static_cast<Concrete*>(object));
}

template <class Concrete, class C>
constexpr Contract ContractOf() {
    if constexpr (std::is_same_v<Concrete, C>) return {TypeOf<C>(), &typeid(C), nullptr};
    else return {TypeOf<C>(), &typeid(C), &CastTo<Concrete, C>};
}

template <class Concrete, class... C>
inline constexpr Contract ContractsOf[] = {ContractOf<Concrete, C>()...};

// A constructor parameter: the service it asks for (none for the container itself) and whether it may be absent.
struct Parameter {
    TypeKey type;
    const char* signature;  // names the service (SignatureNaming)
    bool optional;
};
struct ParameterList {
    const Parameter* items = nullptr;
    std::size_t count = 0;
};

template <class P>
constexpr Parameter ParameterOf() {
    if constexpr (IsContainerParam<P>) {
        return {nullptr, nullptr, true};
    } else {
        using Service = typename Param<P>::Service;
        return {TypeOf<Service>(), SignatureNaming<Service>(), Param<P>::optional};
    }
}

template <class Args, std::size_t... I>
inline constexpr Parameter ParameterTable[] = {ParameterOf<std::tuple_element_t<I, Args>>()...};

template <class Args, std::size_t... I>
constexpr ParameterList ParametersOf(std::index_sequence<I...>) {
    if constexpr (sizeof...(I) == 0) return {};
    else return {ParameterTable<Args, I...>, sizeof...(I)};
}

template <class T>
using InjectArgs = typename SignatureArgs<typename T::InjectSignature>::Tuple;

// The container's dependencies of T: its first `Count` constructor parameters (all by default).
template <class T, std::size_t Count = static_cast<std::size_t>(-1)>
constexpr ParameterList DependenciesOf() {
    if constexpr (HasInjectSignature<T>::value) {
        constexpr std::size_t all = std::tuple_size_v<InjectArgs<T>>;
        return ParametersOf<InjectArgs<T>>(std::make_index_sequence<(Count < all ? Count : all)>{});
    } else {
        return {};
    }
}

// Resolves the parameters in order into `out`; a missing required one throws, naming the consumer.
void ResolveParameters(Container& container, ParameterList parameters, TypeKey consumer, Identity consumerName,
                       std::shared_ptr<void>* out);

// The resolved service as the parameter kind; a shared pointer takes over the resolved one.
template <class P>
decltype(auto) Pass(Container& container, std::shared_ptr<void>& resolved) {
    if constexpr (IsContainerParam<P>) {
        return static_cast<Container&>(container);
    } else {
        using Service = typename Param<P>::Service;
        Service* service = static_cast<Service*>(resolved.get());
        if constexpr (std::is_pointer_v<P>) return service;
        else if constexpr (std::is_reference_v<P>) return static_cast<Service&>(*service);
        else return P(std::shared_ptr<Service>(std::move(resolved), service));
    }
}

// A made object owned through one deleter type for every type, so no control block is made per type.
// `owned` is what `destroy` deletes; `object` is what the pointer shows (the same object seen as its type).
std::shared_ptr<void> Own(void* object, void* owned, void (*destroy)(void*));
void DestroySignal(void* signal);  // through the signal's virtual destructor: no function per signal type

template <class T>
void Destroy(void* object) {
    delete static_cast<T*>(object);
}

// A type that takes shared pointers of itself needs its own kind of control block.
template <class T>
concept SharesItself = requires(T& object) {
    object.weak_from_this();
};

template <class T, std::size_t... I>
T* NewInjected(Container& container, std::index_sequence<I...>) {
    using Args = InjectArgs<T>;
    std::array<std::shared_ptr<void>, sizeof...(I)> resolved;
    ResolveParameters(container, DependenciesOf<T>(), TypeOf<T>(), &typeid(T), resolved.data());
    return new T(Pass<std::tuple_element_t<I, Args>>(container, resolved[I])...);
}

// Makes a T with its dependencies from the container: the one function per bound type that builds it (two with
// constructor parameters).
template <class T>
std::shared_ptr<void> Make(Container& container) {
    T* object;
    if constexpr (HasInjectSignature<T>::value)
        object = NewInjected<T>(container, std::make_index_sequence<std::tuple_size_v<InjectArgs<T>>>{});
    else object = new T();
    if constexpr (SharesItself<T>) return std::shared_ptr<T>(object);
    else if constexpr (std::is_base_of_v<SignalBase, T>)
        return Own(object, static_cast<SignalBase*>(object), &DestroySignal);
    else return Own(object, object, &Destroy<T>);
}

using MakeFunction = std::shared_ptr<void> (*)(Container&);

// How a bound type is made; not needed by an instance or a method binding.
struct Recipe {
    MakeFunction make;
    ParameterList dependencies;
};

template <class T>
inline constexpr Recipe RecipeOf{&Make<T>, DependenciesOf<T>()};

// Kept for AddCheck: a dependency named up front.
struct Dependency {
    TypeKey type;
    std::string name;
    bool optional;
};

// Makes and caches the object behind one or more contracts.
struct Provider {
    const TypeInfo* type = nullptr;
    const Recipe* recipe = nullptr;                           // made by the container,
    std::function<std::shared_ptr<void>(Container&)> method;  // or by a method of the binding,
    std::shared_ptr<void> given;                              // or given
    std::shared_ptr<void> instance;
    bool single = true;
    bool creating = false;
    bool nonLazy = false;
    int startOrder = 0;
    std::size_t startStep = static_cast<std::size_t>(-1);
};

struct Binding {
    Contract contract;
    std::shared_ptr<Provider> provider;
    TypeKey consumer = nullptr;  // WhenInjectedInto
};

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

// How many of the leading arguments the handler takes: as many as it can (commands and guards may take fewer).
template <std::size_t K, class F, class O, class Tuple>
constexpr std::size_t LeadingCount() {
    if constexpr (TakesLeading<K, F, O, Tuple>()) {
        return K;
    } else {
        static_assert(K > 0, "the handler takes none of the signal's leading arguments");
        if constexpr (K > 0) return LeadingCount<K - 1, F, O, Tuple>();
        else return 0;
    }
}

// Calls a command's Execute (true) or a guard's Approve (its answer) with the leading arguments, given by address.
template <class O, class Tuple, class F, std::size_t... I>
bool CallLeading(void* object, [[maybe_unused]] const void* const* arguments) {
    O& target = *static_cast<O*>(object);
    if constexpr (std::is_same_v<F, CallApprove>) {
        return static_cast<bool>(F{}(target, *static_cast<const std::tuple_element_t<I, Tuple>*>(arguments[I])...));
    } else {
        F{}(target, *static_cast<const std::tuple_element_t<I, Tuple>*>(arguments[I])...);
        return true;
    }
}

template <class O, class Tuple, class F, std::size_t... I>
constexpr auto CallerOf(std::index_sequence<I...>) {
    return &CallLeading<O, Tuple, F, I...>;
}

// A command or guard type as a signal binding uses it; one constant per type and signal arguments.
struct Handler {
    TypeKey type;
    Identity name;
    Recipe recipe;
    bool (*call)(void* object, const void* const* arguments);
};

template <class O, class Tuple, class F>
inline constexpr Handler HandlerOf{
    TypeOf<O>(), &typeid(O), RecipeOf<O>,
    CallerOf<O, Tuple, F>(std::make_index_sequence<LeadingCount<std::tuple_size_v<Tuple>, F, O, Tuple>()>{})};

// One signal's binding to a command with its guards; it ends first thing when its container ends.
struct CommandBinding {
    struct Part {
        const Handler* handler;
        std::shared_ptr<void> object;  // made at the first firing that reaches it, then reused
    };
    TypeKey signal;
    Identity signalName;
    Part command{nullptr, nullptr};
    std::vector<Part> guards;
    bool once = false;
    bool done = false;
    Engine::Connection connection;
};

// Runs a binding for one firing: guards in order, then the command.
void RunCommandBinding(Container& container, const std::weak_ptr<CommandBinding>& binding,
                       const void* const* arguments);

using Subscriber = Engine::Connection (*)(SignalBase& signal, Container& container,
                                          std::weak_ptr<CommandBinding> binding);

// Subscribes a binding to a signal; one function per argument list, none per binding.
template <class... A>
Engine::Connection SubscribeBinding(SignalBase& signal, Container& container, std::weak_ptr<CommandBinding> binding) {
    return static_cast<Signal<A...>&>(signal).Subscribe(
        [container = &container, binding = std::move(binding)](const A&... arguments) {
            if constexpr (sizeof...(A) == 0) {
                RunCommandBinding(*container, binding, nullptr);
            } else {
                const void* addresses[] = {static_cast<const void*>(std::addressof(arguments))...};
                RunCommandBinding(*container, binding, addresses);
            }
        });
}

template <class... A>
constexpr Subscriber SubscriberOf(const Signal<A...>*) {
    return &SubscribeBinding<A...>;
}

// The untyped part of SignalBindingBuilder.
class CommandBindingRef {
public:
    CommandBindingRef(Container& container, TypeKey signal, Identity signalName, Subscriber subscriber);
    CommandBindingRef(const CommandBindingRef&);
    CommandBindingRef& operator=(const CommandBindingRef&) = delete;
    ~CommandBindingRef();

    void SetCommand(const Handler& command);
    void AddGuard(const Handler& guard);
    void OnceOnly();

private:
    Container& _container;
    std::shared_ptr<CommandBinding> _binding;
};

}  // namespace detail

// Chained settings of one binding.
class BindingRef {
public:
    BindingRef(Container& container, std::size_t firstBinding, std::size_t bindingCount,
               std::shared_ptr<detail::Provider> provider);
    BindingRef(const BindingRef&);
    BindingRef& operator=(const BindingRef&) = delete;
    ~BindingRef();

    // Only `Consumer` receives this binding.
    template <class Consumer>
    BindingRef& WhenInjectedInto() {
        SetConsumer(TypeOf<Consumer>());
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
    void SetConsumer(TypeKey consumer);
    Container& _container;
    std::size_t _first;
    std::size_t _count;
    std::shared_ptr<detail::Provider> _provider;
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
        return BindMade(detail::TypeInfoOf<Concrete>, detail::RecipeOf<Concrete>,
                        detail::ContractsOf<Concrete, Contract>, 1);
    }

    template <class Concrete, class... Interfaces>
    BindingRef BindInterfacesTo() {
        static_assert(sizeof...(Interfaces) > 0, "name the interfaces to bind");
        return BindMade(detail::TypeInfoOf<Concrete>, detail::RecipeOf<Concrete>,
                        detail::ContractsOf<Concrete, Interfaces...>, sizeof...(Interfaces));
    }

    template <class Concrete, class... Interfaces>
    BindingRef BindInterfacesAndSelfTo() {
        return BindMade(detail::TypeInfoOf<Concrete>, detail::RecipeOf<Concrete>,
                        detail::ContractsOf<Concrete, Concrete, Interfaces...>, 1 + sizeof...(Interfaces));
    }

    template <class T>
    BindingRef BindInstance(std::shared_ptr<T> instance) {
        return BindInstanceAs<T, T>(std::move(instance));
    }

    template <class Contract, class T>
    BindingRef BindInstanceAs(std::shared_ptr<T> instance) {
        return BindGiven(detail::TypeInfoOf<T>, std::shared_ptr<void>(std::move(instance)),
                         detail::ContractsOf<T, Contract>[0]);
    }

    // A single made by a function of the container (for objects built from runtime data).
    template <class Contract, class F>
    BindingRef BindMethod(F&& make) {
        using Made = typename std::invoke_result_t<F, Container&>::element_type;
        return BindByMethod(
            detail::TypeInfoOf<Made>,
            [make = std::forward<F>(make)](Container& c) { return std::shared_ptr<void>(make(c)); },
            detail::ContractsOf<Made, Contract>[0]);
    }

    // --- Signals -------------------------------------------------------------------------------------
    template <class S>
    BindingRef DeclareSignal() {
        static_assert(std::is_base_of_v<SignalBase, S>, "a signal derives from Inject::Signal");
        return Bind<S>();
    }

    template <class S>
    bool IsSignalDeclared() const {
        return IsBound(TypeOf<S>());
    }

    // Binds a signal to commands; an undeclared signal is declared here.
    template <class S>
    SignalBindingBuilder<S> BindSignal();

    // --- Resolving -------------------------------------------------------------------------------------
    template <class T>
    std::shared_ptr<T> Resolve() {
        auto found = TryResolve<T>();
        if (!found) ThrowMissing(&typeid(T));
        return found;
    }

    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveRaw(TypeOf<T>(), nullptr));
    }

    template <class T>
    bool HasBinding() const {
        return IsBound(TypeOf<T>());
    }

    // Makes a new T with its dependencies from this container (not bound anywhere).
    template <class T, class... Extra>
    std::shared_ptr<T> Instantiate(Extra&&... extra) {
        if constexpr (detail::HasInjectSignature<T>::value) {
            constexpr std::size_t injected = std::tuple_size_v<detail::InjectArgs<T>> - sizeof...(Extra);
            return InstantiateWith<T>(std::make_index_sequence<injected>{}, std::forward<Extra>(extra)...);
        } else {
            return std::make_shared<T>(std::forward<Extra>(extra)...);
        }
    }

    // Method injection into an object made elsewhere (a component).
    template <class T>
    void Inject(T& object) {
        static_assert(detail::HasInjectMethod<T>::value, "the type declares no INJECT_METHOD");
        using Args = typename detail::SignatureArgs<typename T::InjectMethodSignature>::Tuple;
        InjectWith<Args>(object, std::make_index_sequence<std::tuple_size_v<Args>>{});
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
    friend class detail::CommandBindingRef;

    struct StartStep {
        int order;
        std::size_t sequence;
        std::function<void()> run;
        std::function<std::string()> describe;
    };
    // A type whose dependencies are checked at start: named up front, or a command's or guard's table.
    struct Check {
        std::string consumerName;
        TypeKey consumer;
        std::vector<detail::Dependency> dependencies;
        const detail::Handler* handler = nullptr;
    };
    struct Template {
        std::function<void(Container&)> apply;
        std::size_t sequence;
    };

    template <class T, std::size_t... I, class... Extra>
    std::shared_ptr<T> InstantiateWith(std::index_sequence<I...>, Extra&&... extra) {
        using Args = detail::InjectArgs<T>;
        std::array<std::shared_ptr<void>, sizeof...(I)> resolved;
        detail::ResolveParameters(*this, detail::DependenciesOf<T, sizeof...(I)>(), TypeOf<T>(), &typeid(T),
                                  resolved.data());
        return std::make_shared<T>(detail::Pass<std::tuple_element_t<I, Args>>(*this, resolved[I])...,
                                   std::forward<Extra>(extra)...);
    }

    template <class Args, class T, std::size_t... I>
    void InjectWith(T& object, std::index_sequence<I...>) {
        std::array<std::shared_ptr<void>, sizeof...(I)> resolved;
        detail::ResolveParameters(*this, detail::ParametersOf<Args>(std::index_sequence<I...>{}), TypeOf<T>(),
                                  &typeid(T), resolved.data());
        object.Construct(detail::Pass<std::tuple_element_t<I, Args>>(*this, resolved[I])...);
    }

    // The untyped work of the Bind family: one provider answering to each contract.
    BindingRef BindMade(const detail::TypeInfo& type, const detail::Recipe& recipe, const detail::Contract* contracts,
                        std::size_t count);
    BindingRef BindGiven(const detail::TypeInfo& type, std::shared_ptr<void> instance,
                         const detail::Contract& contract);
    BindingRef BindByMethod(const detail::TypeInfo& type, std::function<std::shared_ptr<void>(Container&)> method,
                            const detail::Contract& contract);
    BindingRef Register(std::shared_ptr<detail::Provider> provider, const detail::Contract* contracts,
                        std::size_t count);
    [[noreturn]] static void ThrowMissing(detail::Identity name);
    bool IsBound(TypeKey type) const;
    void AddCheck(const detail::Handler& handler);
    void ScheduleCommandBinding(const std::shared_ptr<detail::CommandBinding>& binding, detail::Subscriber subscriber);
    SignalBase& ResolveSignal(TypeKey type, detail::Identity name, std::shared_ptr<void>& keep);

    std::size_t AddBinding(detail::Binding binding);
    void AddRoles(const std::shared_ptr<detail::Provider>& provider);
    const detail::Binding* FindLocal(TypeKey type, TypeKey consumer) const;
    std::shared_ptr<void> Get(detail::Provider& provider);
    void Validate() const;
    void MakePerScene(std::size_t first, std::size_t count, const std::shared_ptr<detail::Provider>& provider);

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
    std::vector<std::shared_ptr<detail::CommandBinding>> _commandSubscriptions;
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
    explicit SignalBindingBuilder(Container& container)
        : _binding(container, TypeOf<S>(), &typeid(S), detail::SubscriberOf(static_cast<const S*>(nullptr))) {}

    template <class C>
    SignalBindingBuilder& ToCommand() {
        _binding.SetCommand(detail::HandlerOf<C, ArgsTuple, detail::CallExecute>);
        return *this;
    }

    template <class G>
    SignalBindingBuilder& WithGuard() {
        _binding.AddGuard(detail::HandlerOf<G, ArgsTuple, detail::CallApprove>);
        return *this;
    }

    SignalBindingBuilder& OnceOnly() {
        _binding.OnceOnly();
        return *this;
    }

private:
    detail::CommandBindingRef _binding;
};

template <class S>
SignalBindingBuilder<S> Container::BindSignal() {
    if (!IsSignalDeclared<S>()) DeclareSignal<S>();
    return SignalBindingBuilder<S>(*this);
}

}  // namespace Inject
