#pragma once
// Components the container did not make but injects: a view's mediator, a window's parts. A component opts in
// by deriving from Injectable<Self> and declaring INJECT_METHOD(parameters).
//
//   class ShopMediator : public Engine::Component, public Inject::Injectable<ShopMediator> {
//   public:
//       INJECT_METHOD(std::shared_ptr<PushWindowSignal> push) { _push = std::move(push); }
//   };
//
// A scene context injects the components of its scene when its container has started; InjectNode() does the same
// for a tree made later from a template.
#include "platform/inject/Container.h"

namespace Engine {
class Node;
}

namespace Inject {

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

template <class T>
class Injectable : public IInjectable {
public:
    void InjectFrom(Container& container) override { container.Inject(static_cast<T&>(*this)); }
};

// Injects every component of the node and its descendants, inactive ones included.
void InjectNode(Container& container, Engine::Node& node);

}  // namespace Inject
