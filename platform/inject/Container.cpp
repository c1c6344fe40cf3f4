/*
 * Keeps bindings as untyped records, turns them into shared objects on request and runs those
 * objects' roles from start to end. Each bind call adds records that share one provider. A request
 * walks from the asking container up through its parents, and the container holding the record
 * makes the object, so dependencies are looked up from there. Start validates, makes the eager
 * services and runs the sorted start steps, which also attach commands to signals; the tick
 * methods and Dispose work from lists filled by Get and AddRoles. Indices into _bindings and
 * _startSteps are stored elsewhere, so entries are blanked, not erased.
 */
#include "platform/inject/Container.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"

namespace Inject {

namespace detail {

namespace {
// One deleter type for every made object: the control block is the same type whatever was made.
struct Destroyer {
    void (*destroy)(void*);
    void operator()(void* owned) const { destroy(owned); }
};

// The view function already returns the address of the interface part, so the cast from void*
// holds only when Interface matches the role, which nothing here checks. Ask Plays first: a type
// without roles has a null view function.
template <class Interface>
Interface* View(const Provider& provider, void* object, Role role) {
    return static_cast<Interface*>(provider.type->view(object, role));
}

bool Plays(const Provider& provider, Role role) { return (provider.type->roles & RoleBit(role)) != 0; }
}  // namespace

// When the two addresses differ, as for a signal whose SignalBase part is not at its start, the
// result shares ownership of `owned` but points at `object`. The deleter thus still gets the
// address it expects.
std::shared_ptr<void> Own(void* object, void* owned, void (*destroy)(void*)) {
    std::shared_ptr<void> owner(owned, Destroyer{destroy});
    return object == owned ? owner : std::shared_ptr<void>(std::move(owner), object);
}

// The argument must be the SignalBase address itself, since a void* carries no offset to correct;
// Make converts to SignalBase* before handing it to Own.
void DestroySignal(void* signal) { delete static_cast<SignalBase*>(signal); }

// `out` needs one slot per parameter. A slot stays empty for the container itself and for an
// absent optional service. A required binding whose maker returns null is reported as missing too.
void ResolveParameters(Container& container, ParameterList parameters, TypeKey consumer, Identity consumerName,
                       std::shared_ptr<void>* out) {
    for (std::size_t i = 0; i < parameters.count; ++i) {
        const Parameter& parameter = parameters.items[i];
        if (parameter.type == nullptr) continue;  // the container itself
        out[i] = container.ResolveRaw(parameter.type, consumer);
        if (!out[i] && !parameter.optional)
            throw InjectError("Missing binding for " + NameInSignature(parameter.signature) + " required by " +
                              NameOf(*consumerName));
    }
}

// Runs on each firing of the signal. The locked pointer keeps the binding's state alive through
// the call even if a command ends the container. A binding that was never given a command does
// nothing.
void RunCommandBinding(Container& container, const std::weak_ptr<CommandBinding>& weak, const void* const* arguments) {
    auto binding = weak.lock();
    if (!binding || binding->done || binding->command.handler == nullptr) return;
    for (auto& guard : binding->guards) {
        // Guards and commands are made straight from their recipe, not through Get, so they need
        // no binding of their own and join no tick or dispose list. Two signal bindings to the
        // same command type hold two separate objects.
        if (!guard.object) guard.object = guard.handler->recipe.make(container);
        std::shared_ptr<void> object = guard.object;
        if (!guard.handler->call(object.get(), arguments)) return;
    }
    // Marked done before the command runs, so a command that fires the same signal again does not
    // re-enter. A refusal returns earlier and leaves the binding armed: refused at firing one and
    // approved at firing two, it runs at two and then ends.
    if (binding->once) {
        binding->done = true;
        binding->connection.Disconnect();
    }
    auto& command = binding->command;
    if (!command.object) command.object = command.handler->recipe.make(container);
    std::shared_ptr<void> object = command.object;  // the command may end the container that holds it
    command.handler->call(object.get(), arguments);
}

// The start step is scheduled here, before a command or guard is known. It shares the binding
// object, so whatever the chained calls set before Start is seen when the step runs.
CommandBindingRef::CommandBindingRef(Container& container, TypeKey signal, Identity signalName, Subscriber subscriber)
    : _container(container), _binding(std::make_shared<CommandBinding>()) {
    _binding->signal = signal;
    _binding->signalName = signalName;
    _container.ScheduleCommandBinding(_binding, subscriber);
}

CommandBindingRef::CommandBindingRef(const CommandBindingRef&) = default;

CommandBindingRef::~CommandBindingRef() = default;

// Keeps the address of the handler, which must therefore outlive the container; the builder passes
// per-type constants. A second call replaces the command.
void CommandBindingRef::SetCommand(const Handler& command) {
    _container.AddCheck(command);
    _binding->command = {&command, nullptr};
}

void CommandBindingRef::AddGuard(const Handler& guard) {
    _container.AddCheck(guard);
    _binding->guards.push_back({&guard, nullptr});
}

void CommandBindingRef::OnceOnly() { _binding->once = true; }

}  // namespace detail

Container::Container() : _name("project") {}

// Walks up to the root, then applies the templates from the root down. Only templates present now
// are copied, so a later PerScene on a parent does not reach this child. The parent is held by
// plain pointer and must outlive the child.
Container::Container(Container& parent, std::string name) : _name(std::move(name)), _parent(&parent) {
    // Per-scene bindings of every ancestor come first, in the order they were declared.
    std::vector<const Container*> chain;
    for (const Container* c = _parent; c != nullptr; c = c->_parent) chain.push_back(c);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& t : (*it)->_perScene) t.apply(*this);
}

Container::~Container() {
    if (_started && !_disposed) Dispose();
    _connections.Clear();
    _commandSubscriptions.clear();
    _keptAlive.clear();
    // Release in reverse creation order: a service goes before what it was built from.
    while (!_created.empty()) _created.pop_back();
}

BindingRef Container::BindMade(const detail::TypeInfo& type, const detail::Recipe& recipe,
                               const detail::Contract* contracts, std::size_t count) {
    auto provider = std::make_shared<detail::Provider>();
    provider->type = &type;
    provider->recipe = &recipe;
    return Register(std::move(provider), contracts, count);
}

// The object is stored twice: `instance` answers requests at once, while `given` is the source Get
// falls back to when a per-scene copy starts with an empty `instance`.
BindingRef Container::BindGiven(const detail::TypeInfo& type, std::shared_ptr<void> instance,
                                const detail::Contract& contract) {
    auto provider = std::make_shared<detail::Provider>();
    provider->type = &type;
    provider->instance = instance;
    provider->given = std::move(instance);
    return Register(std::move(provider), &contract, 1);
}

BindingRef Container::BindByMethod(const detail::TypeInfo& type,
                                   std::function<std::shared_ptr<void>(Container&)> method,
                                   const detail::Contract& contract) {
    auto provider = std::make_shared<detail::Provider>();
    provider->type = &type;
    provider->method = std::move(method);
    return Register(std::move(provider), &contract, 1);
}

// The new records are contiguous, which lets BindingRef address them as a range. With 4 bindings
// present, a type bound as itself and one interface gets first 4 and count 2, so records 4 and 5
// share one provider and one object.
BindingRef Container::Register(std::shared_ptr<detail::Provider> provider, const detail::Contract* contracts,
                               std::size_t count) {
    const std::size_t first = _bindings.size();
    for (std::size_t i = 0; i < count; ++i) AddBinding(detail::Binding{contracts[i], provider, nullptr});
    AddRoles(provider);
    return BindingRef(*this, first, count, std::move(provider));
}

void Container::ThrowMissing(detail::Identity name) { throw InjectError("Missing binding for " + NameOf(*name)); }

// Looks for plain bindings only: with no consumer given, one limited by WhenInjectedInto does not
// count.
bool Container::IsBound(TypeKey type) const {
    for (const Container* c = this; c != nullptr; c = c->_parent)
        if (c->FindLocal(type, nullptr) != nullptr) return true;
    return false;
}

std::size_t Container::AddBinding(detail::Binding binding) {
    _bindings.push_back(std::move(binding));
    std::size_t index = _bindings.size() - 1;
    _byContract[_bindings[index].contract.type].push_back(index);
    return index;
}

// Lists a single service for eager creation and disposal. The mask leaves out the Signal bit, so a
// type that is only a signal is not listed and stays lazy.
void Container::AddRoles(const std::shared_ptr<detail::Provider>& provider) {
    const bool hasRole = (provider->type->roles & detail::LifecycleRoles) != 0;
    if (!hasRole || !provider->single) return;
    if (std::find(_rolesInOrder.begin(), _rolesInOrder.end(), provider) != _rolesInOrder.end()) return;
    _rolesInOrder.push_back(provider);
    if (detail::Plays(*provider, detail::Role::Initializable)) {
        std::weak_ptr<detail::Provider> weak = provider;
        // The step captures this container, so a per-scene copy is initialised through the child
        // that received it.
        _startSteps.push_back(
            {provider->startOrder, NextSequence(),
             [this, weak]() {
                 if (auto p = weak.lock())
                     if (auto instance = Get(*p))
                         detail::View<IInitializable>(*p, instance.get(), detail::Role::Initializable)->Initialize();
             },
             [type = provider->type] { return NameOf(*type->name); }});
        // WithStartOrder and MakePerScene find the step again by this index, so _startSteps must
        // not be reordered; Start sorts a copy.
        provider->startStep = _startSteps.size() - 1;
    }
}

void Container::AddStartStep(int order, std::function<void()> step, std::function<std::string()> describe) {
    _startSteps.push_back({order, NextSequence(), std::move(step), std::move(describe)});
}

void Container::AddCheck(std::string consumerName, TypeKey consumer, std::vector<detail::Dependency> dependencies) {
    _checks.push_back({std::move(consumerName), consumer, std::move(dependencies), nullptr});
}

void Container::AddCheck(const detail::Handler& handler) { _checks.push_back({{}, handler.type, {}, &handler}); }

// Subscribes at order 0, in the place where the signal was bound among the other steps. The signal
// may belong to a parent, and `keep` holds it while the subscription is made.
void Container::ScheduleCommandBinding(const std::shared_ptr<detail::CommandBinding>& binding,
                                       detail::Subscriber subscriber) {
    AddStartStep(
        0,
        [this, binding, subscriber]() {
            std::shared_ptr<void> keep;
            SignalBase& signal = ResolveSignal(binding->signal, binding->signalName, keep);
            binding->connection = subscriber(signal, *this, binding);
            _commandSubscriptions.push_back(binding);
        },
        [binding] {
            const auto* command = binding->command.handler;
            return NameOf(*binding->signalName) + " -> " +
                   (command != nullptr ? NameOf(*command->name) : std::string());
        });
}

// A signal comes from the nearest container that declares it. A maker returning null ends the
// search and counts as missing.
SignalBase& Container::ResolveSignal(TypeKey type, detail::Identity name, std::shared_ptr<void>& keep) {
    for (Container* c = this; c != nullptr; c = c->_parent) {
        if (const detail::Binding* binding = c->FindLocal(type, nullptr)) {
            keep = c->Get(*binding->provider);
            if (!keep) break;
            return *detail::View<SignalBase>(*binding->provider, keep.get(), detail::Role::Signal);
        }
    }
    ThrowMissing(name);
}

// An exact consumer match wins at once; a plain binding is remembered and used only if no match
// follows. With a null consumer only plain bindings can be found.
const detail::Binding* Container::FindLocal(TypeKey type, TypeKey consumer) const {
    auto it = _byContract.find(type);
    if (it == _byContract.end()) return nullptr;
    const detail::Binding* fallback = nullptr;
    for (std::size_t index : it->second) {
        const auto& binding = _bindings[index];
        if (binding.provider == nullptr) continue;  // moved to the children
        if (binding.consumer == nullptr) fallback = &binding;
        else if (binding.consumer == consumer) return &binding;
    }
    return fallback;
}

// The nearest container with a fitting record decides, so a child's plain binding hides a parent's
// consumer-specific one. Get runs on the owner `c`, so a parent's service never receives a child's
// bindings.
std::shared_ptr<void> Container::ResolveRaw(TypeKey type, TypeKey consumer) {
    for (Container* c = this; c != nullptr; c = c->_parent) {
        if (const detail::Binding* binding = c->FindLocal(type, consumer)) {
            auto instance = c->Get(*binding->provider);
            if (!instance) return nullptr;
            if (binding->contract.cast == nullptr) return instance;
            // Moves the pointer from the concrete object to the contract's part of it, while the
            // returned pointer still owns the whole object.
            void* contract = binding->contract.cast(instance.get());
            return std::shared_ptr<void>(std::move(instance), contract);
        }
    }
    return nullptr;
}

// A cached single is returned before the disposed check, so disposing services can still reach
// objects that already exist; only making something new throws.
std::shared_ptr<void> Container::Get(detail::Provider& provider) {
    if (provider.single && provider.instance) return provider.instance;
    if (_disposed)
        throw InjectError(NameOf(*provider.type->name) + " was asked for after the " + _name + " container ended");
    if (provider.creating) throw InjectError("Circular dependency while making " + NameOf(*provider.type->name));
    // If A needs B and B needs A, the nested request for A finds this flag set and throws instead
    // of recursing without end. The catch below resets it, so a later request can try again.
    provider.creating = true;
    std::shared_ptr<void> made;
    try {
        if (provider.recipe != nullptr) made = provider.recipe->make(*this);
        else if (provider.method) made = provider.method(*this);
        else made = provider.given;
    } catch (...) {
        provider.creating = false;
        throw;
    }
    provider.creating = false;
    if (made && detail::Plays(provider, detail::Role::Signal))
        detail::View<SignalBase>(provider, made.get(), detail::Role::Signal)->SetName(NameOf(*provider.type->name));
    // Runs after the maker returns, so dependencies made on the way are listed first: if A is
    // asked for and needs B, B ticks before A.
    if (provider.single) {
        provider.instance = made;
        _created.push_back(made);
        if (detail::Plays(provider, detail::Role::Tickable))
            _tickables.push_back(detail::View<ITickable>(provider, made.get(), detail::Role::Tickable));
        if (detail::Plays(provider, detail::Role::LateTickable))
            _lateTickables.push_back(detail::View<ILateTickable>(provider, made.get(), detail::Role::LateTickable));
        if (detail::Plays(provider, detail::Role::FixedTickable))
            _fixedTickables.push_back(detail::View<IFixedTickable>(provider, made.get(), detail::Role::FixedTickable));
    }
    return made;
}

// Creates nothing; it only looks up records through this container and its parents. The name
// arguments are callables, so no string is built when a binding is found.
void Container::Validate() const {
    // Names are made only for the message.
    auto check = [this](TypeKey consumer, TypeKey type, bool optional, auto&& dependencyName, auto&& consumerName) {
        if (optional || type == nullptr) return;
        for (const Container* c = this; c != nullptr; c = c->_parent)
            if (c->FindLocal(type, consumer) != nullptr) return;
        throw InjectError("Missing binding for " + dependencyName() + " required by " + consumerName() + " in the " +
                          _name + " container");
    };
    auto checkList = [&](detail::Identity consumerName, TypeKey consumer, detail::ParameterList dependencies) {
        for (std::size_t i = 0; i < dependencies.count; ++i) {
            const auto& dependency = dependencies.items[i];
            check(
                consumer, dependency.type, dependency.optional,
                [&] { return detail::NameInSignature(dependency.signature); }, [&] { return NameOf(*consumerName); });
        }
    };
    // Two live records of one contract clash only when their consumer is the same: a plain one
    // beside a WhenInjectedInto one passes, two plain ones throw. Records moved to the children
    // are skipped, and a child may rebind what its parent binds.
    for (const auto& [contract, indices] : _byContract) {
        for (std::size_t i = 0; i < indices.size(); ++i)
            for (std::size_t j = i + 1; j < indices.size(); ++j) {
                const auto& a = _bindings[indices[i]];
                const auto& b = _bindings[indices[j]];
                if (a.provider && b.provider && a.consumer == b.consumer)
                    throw InjectError(NameOf(*a.contract.name) + " is bound twice in the " + _name + " container");
            }
    }
    // Only recipes list their dependencies. What a BindMethod function asks for is not known here
    // and can fail only when it runs.
    for (const auto& binding : _bindings)
        if (binding.provider && binding.provider->recipe != nullptr)
            checkList(binding.provider->type->name, binding.provider->type->type,
                      binding.provider->recipe->dependencies);
    for (const auto& c : _checks) {
        if (c.handler != nullptr) {
            checkList(c.handler->name, c.handler->type, c.handler->recipe.dependencies);
            continue;
        }
        for (const auto& dependency : c.dependencies)
            check(
                c.consumer, dependency.type, dependency.optional, [&] { return dependency.name; },
                [&] { return c.consumerName; });
    }
}

void Container::Start() {
    if (_started) throw InjectError("The " + _name + " container is already started");
    Validate();
    // Set after validation, so a failed check leaves the container unstarted, and before anything
    // is made, so the destructor still disposes what exists if a later step throws.
    _started = true;
    // Services with a per-frame or end role exist from the start, in binding order.
    for (auto& provider : _rolesInOrder) Get(*provider);
    for (auto& binding : _bindings)
        if (binding.provider && binding.provider->nonLazy) Get(*binding.provider);
    // Works on a copy, which keeps the stored indices valid and lets a running step call
    // AddStartStep; a step added that way is not run by this loop. Orders 0, -1, 0 with sequences
    // 0, 1, 2 run as sequences 1, 0, 2.
    auto steps = _startSteps;
    std::stable_sort(steps.begin(), steps.end(), [](const StartStep& a, const StartStep& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (auto& step : steps) {
        if (step.describe && Engine::Log::Enabled(Engine::LogLevel::Info))
            Engine::Log::Info("{0} container starts {1}", _name, step.describe());
        step.run();
    }
}

// Goes by index because a tick may create a service that grows the list, which then ticks in the
// same pass, or call Dispose, which empties the list and ends the loop. The other two tick loops
// work alike.
void Container::Tick() {
    for (std::size_t i = 0; i < _tickables.size(); ++i) _tickables[i]->Tick();
}

void Container::LateTick() {
    for (std::size_t i = 0; i < _lateTickables.size(); ++i) _lateTickables[i]->LateTick();
}

void Container::FixedTick() {
    for (std::size_t i = 0; i < _fixedTickables.size(); ++i) _fixedTickables[i]->FixedTick();
}

void Container::Dispose() {
    if (_disposed) return;
    // Set first, so a nested call returns at once and Get refuses to make new objects from here
    // on.
    _disposed = true;
    _tickables.clear();
    _lateTickables.clear();
    _fixedTickables.clear();
    // Subscriptions end at once, so a signal fired by a disposing service no longer reaches this container.
    _connections.Clear();
    for (auto& subscription : std::exchange(_commandSubscriptions, {})) subscription->connection.Disconnect();
    _keptAlive.clear();
    // Goes by reverse binding order, not creation order. Services that were never made are
    // skipped.
    for (auto it = _rolesInOrder.rbegin(); it != _rolesInOrder.rend(); ++it)
        if (detail::Plays(**it, detail::Role::Disposable) && (*it)->instance)
            detail::View<IDisposable>(**it, (*it)->instance.get(), detail::Role::Disposable)->Dispose();
    // Moved out first, so an action that adds another cannot disturb the list being walked.
    auto actions = std::move(_disposeActions);
    for (auto& action : actions) action();
    for (auto it = _rolesInOrder.rbegin(); it != _rolesInOrder.rend(); ++it)
        if (detail::Plays(**it, detail::Role::LateDisposable) && (*it)->instance)
            detail::View<ILateDisposable>(**it, (*it)->instance.get(), detail::Role::LateDisposable)->LateDispose();
}

// Turns records of this container into a template for its children. The template is a snapshot:
// set the consumer, start order, NonLazy or AsTransient before calling this, as later changes do
// not reach it.
void Container::MakePerScene(std::size_t first, std::size_t count, const std::shared_ptr<detail::Provider>& provider) {
    std::vector<detail::Binding> copies;
    for (std::size_t index = first; index < first + count; ++index) {
        copies.push_back(_bindings[index]);
        _bindings[index].provider = nullptr;
    }
    std::erase(_rolesInOrder, provider);
    // The step becomes an empty one in place, since removing it would shift the indices other
    // providers hold. Without a describe function it is not logged either.
    if (provider->startStep != static_cast<std::size_t>(-1))
        _startSteps[provider->startStep] = {0, _startSteps[provider->startStep].sequence, [] {}, {}};
    auto prototype = std::make_shared<detail::Provider>(*provider);
    prototype->instance = nullptr;
    prototype->startStep = static_cast<std::size_t>(-1);
    _perScene.push_back({[copies, prototype](Container& child) {
                             // One new provider per child, shared by all the copied contracts, so
                             // each scene gets one object behind all of them when the binding is
                             // single.
                             auto fresh = std::make_shared<detail::Provider>(*prototype);
                             for (auto binding : copies) {
                                 binding.provider = fresh;
                                 child.AddBinding(binding);
                             }
                             child.AddRoles(fresh);
                         },
                         NextSequence()});
}

BindingRef::BindingRef(Container& container, std::size_t firstBinding, std::size_t bindingCount,
                       std::shared_ptr<detail::Provider> provider)
    : _container(container), _first(firstBinding), _count(bindingCount), _provider(std::move(provider)) {}

BindingRef::BindingRef(const BindingRef&) = default;

BindingRef::~BindingRef() = default;

// Get then no longer caches the object or adds it to the tick lists, and outside _rolesInOrder it
// is not disposed by the container.
BindingRef& BindingRef::AsTransient() {
    _provider->single = false;
    std::erase(_container._rolesInOrder, _provider);
    return *this;
}

BindingRef& BindingRef::NonLazy() {
    _provider->nonLazy = true;
    return *this;
}

// The order is kept in two places: in the step, if the type already has one, and in the provider,
// from which a per-scene copy builds its own step.
BindingRef& BindingRef::WithStartOrder(int order) {
    if (_provider->startStep != static_cast<std::size_t>(-1))
        _container._startSteps[_provider->startStep].order = order;
    _provider->startOrder = order;
    return *this;
}

BindingRef& BindingRef::PerScene() {
    _container.MakePerScene(_first, _count, _provider);
    return *this;
}

// Applies to every contract of the bind call; a second call replaces the earlier consumer instead
// of adding one.
void BindingRef::SetConsumer(TypeKey consumer) {
    // Re-register under the consumer condition (a plain binding of the same contract may exist too).
    for (std::size_t index = _first; index < _first + _count; ++index) _container._bindings[index].consumer = consumer;
}

}  // namespace Inject
