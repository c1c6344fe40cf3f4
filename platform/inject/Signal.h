#pragma once
// Declared signals: zero to four typed arguments, priority subscriptions, scoped connections.
//
//   class ScoreChangedSignal : public Inject::Signal<int> {};
//   Engine::Connection c = signal.Subscribe([](int score) { ... });          // ends with c
//   Engine::Connection d = signal.Subscribe(this, &Panel::OnScore, -10);     // (object, method), priority
//   signal.Fire(42);
//
// Firing calls the listeners subscribed when it began, higher priority first, ties in subscription order;
// subscriptions added during a firing count from the next one. A subscription ends only with its connection
// (destroyed or disconnected), and from then on it is skipped, even by a firing under way, so a dying
// subscriber is never called. A firing begun inside a listener is a later firing: it calls whoever
// subscribed before it began, even during the outer firing. This is the rule of every listener list
// (platform/engine/Connection.h): a signal is built on Engine::Event, adding a name and a memory.
// Subscribing the same (object, method) twice while the first is connected is an error naming the signal.
// A signal remembers that it fired until its last listener leaves; a listener may ask to be called at once
// if it already fired.
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace Inject {

class SignalError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum class Subscription { Plain, CallIfFired };

namespace detail {

// The arguments of a signal's last firing, in plain fields: every argument list of the game has one, and a
// std::optional of a std::tuple costs each of them far more to compile.
template <class... T>
struct Arguments;
template <>
struct Arguments<> {
    template <class F>
    void Call(const F& f) const {
        f();
    }
};
template <class A>
struct Arguments<A> {
    A a;
    template <class F>
    void Call(const F& f) const {
        f(a);
    }
};
template <class A, class B>
struct Arguments<A, B> {
    A a;
    B b;
    template <class F>
    void Call(const F& f) const {
        f(a, b);
    }
};
template <class A, class B, class C>
struct Arguments<A, B, C> {
    A a;
    B b;
    C c;
    template <class F>
    void Call(const F& f) const {
        f(a, b, c);
    }
};
template <class A, class B, class C, class D>
struct Arguments<A, B, C, D> {
    A a;
    B b;
    C c;
    D d;
    template <class F>
    void Call(const F& f) const {
        f(a, b, c, d);
    }
};

// Holds the last arguments, or none.
template <class... T>
class LastArguments {
public:
    LastArguments() = default;
    LastArguments(const LastArguments&) = delete;
    LastArguments& operator=(const LastArguments&) = delete;
    ~LastArguments() { Reset(); }

    template <class... A>
    void Set(const A&... values) {
        Reset();
        ::new (static_cast<void*>(_storage)) Arguments<T...>{values...};
        _set = true;
    }
    void Reset() {
        if (!_set) return;
        _set = false;
        std::destroy_at(&Stored());
    }
    bool Has() const { return _set; }
    const Arguments<T...>& Get() const { return *std::launder(reinterpret_cast<const Arguments<T...>*>(_storage)); }

private:
    Arguments<T...>& Stored() { return *std::launder(reinterpret_cast<Arguments<T...>*>(_storage)); }

    alignas(Arguments<T...>) unsigned char _storage[sizeof(Arguments<T...>)];
    bool _set = false;
};

}  // namespace detail

// The part of every signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // A listener that ignores the arguments (the waits use it).
    virtual Engine::Connection SubscribeAny(std::function<void()> callback, int priority = 0) = 0;
    virtual std::size_t ListenerCount() const = 0;
    virtual bool WasFired() const = 0;

protected:
    // What the listeners run when the last one leaves: the signal forgets that it fired. One function for every
    // signal type, so a signal's argument list adds no callable of its own.
    std::function<void()> ForgetWhenEmptied();

private:
    virtual void Forget() = 0;

    std::string _name = "Signal";
};

template <class... Args>
class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

public:
    using Callback = std::function<void(Args...)>;

    Signal() { _listeners.WhenEmptied(ForgetWhenEmptied()); }

    Engine::Connection Subscribe(Callback callback, int priority = 0, Subscription mode = Subscription::Plain) {
        if (!CallsLate(mode)) return _listeners.Add(std::move(callback), priority);
        Callback late = callback;
        Engine::Connection connection = _listeners.Add(std::move(callback), priority);
        CallLate(late);
        return connection;
    }

    template <class T>
    Engine::Connection Subscribe(T* object, void (T::*method)(Args...), int priority = 0,
                                 Subscription mode = Subscription::Plain) {
        if (_listeners.Contains(object, method)) throw SignalError(Name() + ": listener is already subscribed");
        Engine::Connection connection = _listeners.Add(object, method, priority);
        if (CallsLate(mode)) CallLate([object, method](Args... args) { (object->*method)(args...); });
        return connection;
    }

    Engine::Connection SubscribeAny(std::function<void()> callback, int priority = 0) override {
        return _listeners.Add([callback = std::move(callback)](Args...) { callback(); }, priority);
    }

    void Fire(Args... args) {
        _fired = true;
        if constexpr (sizeof...(Args) > 0) {
            _lastArgs.Set(args...);
        }
        _listeners.Raise(args...);  // a listener may destroy this signal: nothing of it is used afterwards
    }

    std::size_t ListenerCount() const override { return _listeners.Count(); }
    bool WasFired() const override { return _fired; }

private:
    void Forget() override {
        _fired = false;
        _lastArgs.Reset();
    }

    bool CallsLate(Subscription mode) const { return mode == Subscription::CallIfFired && _fired; }

    void CallLate(const Callback& callback) {
        if constexpr (sizeof...(Args) == 0) {
            callback();
        } else if (_lastArgs.Has()) {
            const detail::Arguments<std::decay_t<Args>...> args = _lastArgs.Get();
            args.Call(callback);
        }
    }

    bool _fired = false;
    detail::LastArguments<std::decay_t<Args>...> _lastArgs;
    Engine::Event<Args...> _listeners;  // declared last, so it ends first and never reaches the fields above
};

// The argument list of a signal class: SignalArgs<PushWindowSignal>::Tuple.
namespace detail {
template <class... A>
std::tuple<std::decay_t<A>...> SignalTupleOf(const Signal<A...>*);
}  // namespace detail
template <class S>
struct SignalArgs {
    using Tuple = decltype(detail::SignalTupleOf(static_cast<const S*>(nullptr)));
};

}  // namespace Inject
