#pragma once
// A memory pool: Spawn() takes an idle item (making one when none is idle), Despawn() returns it.
// Items hear OnTakenFromPool() and OnReturnedToPool() when they declare them; a pool subclass may
// override the hooks instead (the audio pool enables and disables its sources). Items die with the pool.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/inject/Container.h"

namespace Inject {

template <class T>
class MemoryPool {
public:
    INJECT(MemoryPool(Container& container)) : _make([&container] { return container.Instantiate<T>(); }) {}
    explicit MemoryPool(std::function<std::shared_ptr<T>()> make) : _make(std::move(make)) {}
    virtual ~MemoryPool() {
        for (auto& item : _inactive) OnDestroyed(*item);
        for (auto& item : _active) OnDestroyed(*item);
    }
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    void Prewarm(std::size_t count) {
        while (_inactive.size() + _active.size() < count) _inactive.push_back(Make());
    }

    std::shared_ptr<T> Spawn() {
        std::shared_ptr<T> item;
        if (_inactive.empty()) {
            item = Make();
        } else {
            item = std::move(_inactive.back());
            _inactive.pop_back();
        }
        _active.push_back(item);
        OnSpawned(*item);
        return item;
    }

    // Returning an item that is not out of this pool is a programming error.
    void Despawn(const std::shared_ptr<T>& item) {
        auto it = std::find(_active.begin(), _active.end(), item);
        if (it == _active.end()) throw std::logic_error("Item is not spawned from this pool");
        _inactive.push_back(std::move(*it));
        _active.erase(it);
        OnDespawned(*_inactive.back());
    }

    std::size_t NumActive() const { return _active.size(); }
    std::size_t NumInactive() const { return _inactive.size(); }
    std::size_t NumTotal() const { return _active.size() + _inactive.size(); }

protected:
    virtual void OnCreated(T&) {}
    virtual void OnSpawned(T& item) {
        if constexpr (requires { item.OnTakenFromPool(); }) item.OnTakenFromPool();
    }
    virtual void OnDespawned(T& item) {
        if constexpr (requires { item.OnReturnedToPool(); }) item.OnReturnedToPool();
    }
    virtual void OnDestroyed(T&) {}

private:
    std::shared_ptr<T> Make() {
        auto item = _make();
        OnCreated(*item);
        return item;
    }

    std::function<std::shared_ptr<T>()> _make;
    std::vector<std::shared_ptr<T>> _active;
    std::vector<std::shared_ptr<T>> _inactive;
};

}  // namespace Inject
