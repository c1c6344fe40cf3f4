#pragma once
// The component beside a view that holds the injected services and signals. OnRegister runs once, when both
// the injection and the object's first frame have happened; OnRemove runs once after it, when the object is
// destroyed or the scene's container ends, whichever comes first. Subscriptions go in _connections: they end
// together when the mediator is removed, before OnRemove runs, so nothing OnRemove does reaches them.
//
//   class ShopViewMediator : public Mediator<ShopView, ShopViewMediator> {
//   public:
//       INJECT_METHOD(std::shared_ptr<PushWindowSignal> push) { _push = std::move(push); }
//   protected:
//       void OnRegister() override { _connections.Add(View->Clicked.Add([this] { ... })); }
//   };
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injectable.h"

namespace Tidewell {

template <class TView, class TSelf>
class Mediator : public Engine::Component, public Inject::IInjectable {
public:
    TView* View = nullptr;
    bool Registered = false;
    bool Unregistered = false;

    // Ends the mediator: its subscriptions, then OnRemove, once, if it registered.
    virtual void Dispose() {
        if (Registered && !Unregistered) {
            Unregistered = true;
            _connections.Clear();
            OnRemove();
        }
    }

    void InjectFrom(Inject::Container& container) override {
        if constexpr (Inject::detail::HasInjectMethod<TSelf>::value) container.Inject(static_cast<TSelf&>(*this));
        _filled = true;
        Engine::Ref<Mediator> self(this);
        container.AddDisposeAction([self] {
            if (auto* mediator = self.Get()) mediator->Dispose();
        });
        TryRegister();
    }

protected:
    virtual void OnCreated(TView* view) { (void)view; }
    virtual void OnRegister() {}
    virtual void OnRemove() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    void Awake() override {
        View = GetNode().template GetComponent<TView>();
        OnCreated(View);
    }
    void Start() override {
        _started = true;
        TryRegister();
    }
    void OnEnable() override { OnActivated(); }
    void OnDisable() override { OnDeactivated(); }
    void OnDestroy() override { Dispose(); }

    // What the mediator listens to; ends when it is removed.
    Engine::ConnectionSet _connections;

private:
    void TryRegister() {
        if (_filled && _started && !Registered) {
            Registered = true;
            OnRegister();
        }
    }

    bool _filled = false;
    bool _started = false;
};

}  // namespace Tidewell
