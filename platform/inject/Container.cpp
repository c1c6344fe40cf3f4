#include "platform/inject/Container.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"

namespace Inject {

Container::Container() : _name("project") {}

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

std::size_t Container::AddBinding(detail::Binding binding) {
    _bindings.push_back(std::move(binding));
    std::size_t index = _bindings.size() - 1;
    _byContract[_bindings[index].contract].push_back(index);
    return index;
}

void Container::AddRoles(const std::shared_ptr<detail::Provider>& provider) {
    const bool hasRole = provider->asInitializable || provider->asTickable || provider->asLateTickable ||
                         provider->asFixedTickable || provider->asDisposable || provider->asLateDisposable;
    if (!hasRole || !provider->single) return;
    if (std::find(_rolesInOrder.begin(), _rolesInOrder.end(), provider) != _rolesInOrder.end()) return;
    _rolesInOrder.push_back(provider);
    if (provider->asInitializable) {
        std::weak_ptr<detail::Provider> weak = provider;
        _startSteps.push_back({provider->startOrder, NextSequence(),
                               [this, weak]() {
                                   if (auto p = weak.lock())
                                       if (auto instance = Get(*p)) p->asInitializable(instance.get())->Initialize();
                               },
                               [name = provider->name] { return name; }});
        provider->startStep = _startSteps.size() - 1;
    }
}

void Container::AddStartStep(int order, std::function<void()> step, std::function<std::string()> describe) {
    _startSteps.push_back({order, NextSequence(), std::move(step), std::move(describe)});
}

void Container::AddCheck(std::string consumerName, TypeKey consumer, std::vector<detail::Dependency> dependencies) {
    _checks.push_back({std::move(consumerName), consumer, std::move(dependencies)});
}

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

std::shared_ptr<void> Container::ResolveRaw(TypeKey type, TypeKey consumer) {
    for (Container* c = this; c != nullptr; c = c->_parent) {
        if (const detail::Binding* binding = c->FindLocal(type, consumer)) {
            auto instance = c->Get(*binding->provider);
            return instance ? binding->cast(instance) : nullptr;
        }
    }
    return nullptr;
}

std::shared_ptr<void> Container::Get(detail::Provider& provider) {
    if (provider.single && provider.instance) return provider.instance;
    if (_disposed) throw InjectError(provider.name + " was asked for after the " + _name + " container ended");
    if (provider.creating) throw InjectError("Circular dependency while making " + provider.name);
    provider.creating = true;
    std::shared_ptr<void> made;
    try {
        made = provider.make(*this);
    } catch (...) {
        provider.creating = false;
        throw;
    }
    provider.creating = false;
    if (provider.onCreated) provider.onCreated(made.get());
    if (provider.single) {
        provider.instance = made;
        _created.push_back(made);
        if (provider.asTickable) _tickables.push_back(provider.asTickable(made.get()));
        if (provider.asLateTickable) _lateTickables.push_back(provider.asLateTickable(made.get()));
        if (provider.asFixedTickable) _fixedTickables.push_back(provider.asFixedTickable(made.get()));
    }
    return made;
}

void Container::Validate() const {
    auto check = [this](const std::string& consumerName, TypeKey consumer,
                        const std::vector<detail::Dependency>& dependencies) {
        for (const auto& dependency : dependencies) {
            if (dependency.optional) continue;
            bool found = false;
            for (const Container* c = this; c != nullptr && !found; c = c->_parent)
                found = c->FindLocal(dependency.type, consumer) != nullptr;
            if (!found)
                throw InjectError("Missing binding for " + dependency.name + " required by " + consumerName +
                                  " in the " + _name + " container");
        }
    };
    for (const auto& [contract, indices] : _byContract) {
        for (std::size_t i = 0; i < indices.size(); ++i)
            for (std::size_t j = i + 1; j < indices.size(); ++j) {
                const auto& a = _bindings[indices[i]];
                const auto& b = _bindings[indices[j]];
                if (a.provider && b.provider && a.consumer == b.consumer)
                    throw InjectError(a.contractName + " is bound twice in the " + _name + " container");
            }
    }
    for (const auto& binding : _bindings)
        if (binding.provider) check(binding.provider->name, binding.provider->concrete, binding.provider->dependencies);
    for (const auto& c : _checks) check(c.consumerName, c.consumer, c.dependencies);
}

void Container::Start() {
    if (_started) throw InjectError("The " + _name + " container is already started");
    Validate();
    _started = true;
    // Services with a per-frame or end role exist from the start, in binding order.
    for (auto& provider : _rolesInOrder) Get(*provider);
    for (auto& binding : _bindings)
        if (binding.provider && binding.provider->nonLazy) Get(*binding.provider);
    auto steps = _startSteps;
    std::stable_sort(steps.begin(), steps.end(), [](const StartStep& a, const StartStep& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (auto& step : steps) {
        if (step.describe) Engine::Log::Info("{0} container starts {1}", _name, step.describe());
        step.run();
    }
}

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
    _disposed = true;
    _tickables.clear();
    _lateTickables.clear();
    _fixedTickables.clear();
    // Subscriptions end at once, so a signal fired by a disposing service no longer reaches this container.
    _connections.Clear();
    for (auto& subscription : std::exchange(_commandSubscriptions, {})) subscription->connection.Disconnect();
    _keptAlive.clear();
    for (auto it = _rolesInOrder.rbegin(); it != _rolesInOrder.rend(); ++it)
        if ((*it)->asDisposable && (*it)->instance) (*it)->asDisposable((*it)->instance.get())->Dispose();
    auto actions = std::move(_disposeActions);
    for (auto& action : actions) action();
    for (auto it = _rolesInOrder.rbegin(); it != _rolesInOrder.rend(); ++it)
        if ((*it)->asLateDisposable && (*it)->instance) (*it)->asLateDisposable((*it)->instance.get())->LateDispose();
}

void Container::MakePerScene(const std::vector<std::size_t>& bindings,
                             const std::shared_ptr<detail::Provider>& provider) {
    std::vector<detail::Binding> copies;
    for (std::size_t index : bindings) {
        copies.push_back(_bindings[index]);
        _bindings[index].provider = nullptr;
    }
    std::erase(_rolesInOrder, provider);
    if (provider->startStep != static_cast<std::size_t>(-1))
        _startSteps[provider->startStep] = {0, _startSteps[provider->startStep].sequence, [] {}, {}};
    auto prototype = std::make_shared<detail::Provider>(*provider);
    prototype->instance = nullptr;
    prototype->startStep = static_cast<std::size_t>(-1);
    _perScene.push_back({[copies, prototype](Container& child) {
                             auto fresh = std::make_shared<detail::Provider>(*prototype);
                             for (auto binding : copies) {
                                 binding.provider = fresh;
                                 child.AddBinding(binding);
                             }
                             child.AddRoles(fresh);
                         },
                         NextSequence()});
}

BindingRef& BindingRef::AsTransient() {
    _provider->single = false;
    std::erase(_container._rolesInOrder, _provider);
    return *this;
}

BindingRef& BindingRef::NonLazy() {
    _provider->nonLazy = true;
    return *this;
}

BindingRef& BindingRef::WithStartOrder(int order) {
    if (_provider->startStep != static_cast<std::size_t>(-1))
        _container._startSteps[_provider->startStep].order = order;
    _provider->startOrder = order;
    return *this;
}

BindingRef& BindingRef::PerScene() {
    _container.MakePerScene(_bindings, _provider);
    return *this;
}

void BindingRef::SetConsumer(TypeKey consumer, const std::string& name) {
    // Re-register under the consumer condition (a plain binding of the same contract may exist too).
    for (std::size_t index : _bindings) {
        _container._bindings[index].consumer = consumer;
        _container._bindings[index].consumerName = name;
    }
}

}  // namespace Inject
