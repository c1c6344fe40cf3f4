#pragma once
// Pools of board views on scene objects, so a long cascade makes no new objects for the pieces that come
// and go most. Spawn activates an idle view (or makes one) and hands it OnTakenFromPool(pool); Despawn
// hands it OnReturnedToPool() and deactivates it. The views stay in the scene, owned by their parents;
// the pool holds handles only, so a view destroyed elsewhere simply drops out.
//     ViewPool<ChipView, BaseElementView> chips([&]() -> ChipView& { return MakeChipView(); });
//     ChipView& chip = chips.Spawn();
//     chip.Dispose();                       // back to the pool
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tidewell::Game {

template <class T>
class IViewPool {
public:
    virtual ~IViewPool() = default;
    virtual void Despawn(T& view) = 0;
};

template <class T, class Base = T>
class ViewPool : public IViewPool<Base> {
public:
    using Maker = std::function<T&()>;

    explicit ViewPool(Maker maker) : _maker(std::move(maker)) {}

    T& Spawn() {
        Prune();
        T* view = nullptr;
        if (!_idle.empty()) {
            view = _idle.back().Get();
            _idle.pop_back();
        } else {
            view = &_maker();
        }
        _active.emplace_back(view);
        view->GetNode().SetActive(true);
        view->OnTakenFromPool(*this);
        return *view;
    }

    // A view that is not out of this pool is a programming error.
    void Despawn(Base& view) override {
        auto it = std::find_if(_active.begin(), _active.end(),
                               [&view](const Engine::Ref<T>& each) { return each.Get() == &view; });
        if (it == _active.end()) throw std::logic_error("View is not spawned from this pool");
        Engine::Ref<T> returned = *it;
        _active.erase(it);
        view.OnReturnedToPool();
        view.GetNode().SetActive(false);
        _idle.push_back(returned);
    }

    // Makes idle views until the pool holds `count`.
    void Prewarm(std::size_t count) {
        Prune();
        while (_active.size() + _idle.size() < count) {
            T& view = _maker();
            view.GetNode().SetActive(false);
            _idle.emplace_back(&view);
        }
    }

    std::size_t NumActive() const { return _active.size(); }
    std::size_t NumInactive() const { return _idle.size(); }

private:
    void Prune() {
        auto dead = [](const Engine::Ref<T>& each) { return each.Get() == nullptr; };
        _idle.erase(std::remove_if(_idle.begin(), _idle.end(), dead), _idle.end());
        _active.erase(std::remove_if(_active.begin(), _active.end(), dead), _active.end());
    }

    Maker _maker;
    std::vector<Engine::Ref<T>> _active;
    std::vector<Engine::Ref<T>> _idle;
};

}  // namespace Tidewell::Game
