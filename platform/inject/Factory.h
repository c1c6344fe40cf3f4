#pragma once
// Factories: Create(params...) makes a new T whose other constructor parameters come from the container.
//
//   container.BindFactory<EnemyView, int>();          // binds IFactory<EnemyView, int> and Factory<EnemyView, int>
//   INJECT(Spawner(Inject::IFactory<EnemyView, int>& factory));
//
// A custom factory implements IFactory and is bound under it instead (layout templates use this).
#include <memory>

#include "platform/inject/Container.h"

namespace Inject {

template <class T, class... Params>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Create(Params... params) = 0;
};

template <class T, class... Params>
class Factory : public IFactory<T, Params...> {
public:
    INJECT(Factory(Container& container)) : _container(container) {}
    std::shared_ptr<T> Create(Params... params) override { return _container.Instantiate<T>(params...); }

private:
    Container& _container;
};

template <class T, class... Params>
BindingRef BindFactory(Container& container) {
    return container.BindInterfacesAndSelfTo<Factory<T, Params...>, IFactory<T, Params...>>();
}

}  // namespace Inject
