#pragma once
// Declared signals: zero to four typed arguments, priority subscriptions, scoped connections.
//
//   class ScoreChangedSignal : public Inject::Signal<int> {};
//   Inject::Connection c = signal.Subscribe([](int score) { ... });          // ends with c
//   Inject::Connection d = signal.Subscribe(this, &Panel::OnScore, -10);     // identity: (object, method)
//   signal.Fire(42);
//
// Firing calls the listeners subscribed when it began, higher priority first, ties in subscription order;
// subscriptions added or removed during a firing count from the next one. A listener whose connection is
// destroyed during a firing is skipped at once, so a dying subscriber is never called.
// Subscribing the same (object, method) twice, or unsubscribing one that is absent, is an error naming the
// signal. A signal remembers that it fired until its last listener leaves; a listener may ask to be called
// at once if it already fired.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Inject {

class SignalError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
// What a connection needs of a signal, whatever its arguments.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;
    virtual void Drop(std::uint64_t id) = 0;
    virtual bool Has(std::uint64_t id) const = 0;
};
}  // namespace detail

// Owns one subscription; destroying it ends the subscription (tolerantly: the signal may be gone).
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ListenerRegistry> registry, std::uint64_t id)
        : _registry(std::move(registry)), _id(id) {}
    Connection(Connection&& other) noexcept : _registry(std::move(other._registry)), _id(std::exchange(other._id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _registry = std::move(other._registry);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (_id == 0) return;
        if (auto registry = _registry.lock()) registry->Drop(_id);
        _id = 0;
        _registry.reset();
    }
    bool Connected() const {
        auto registry = _registry.lock();
        return registry && _id != 0 && registry->Has(_id);
    }

private:
    std::weak_ptr<detail::ListenerRegistry> _registry;
    std::uint64_t _id = 0;
};

// A set of connections that end together (a mediator's or a command binding's subscriptions).
class ConnectionSet {
public:
    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    void Clear() { _connections.clear(); }
    std::size_t Size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

enum class Subscription { Plain, CallIfFired };

// The part of every signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // A listener that ignores the arguments (the waits use it).
    virtual Connection SubscribeAny(std::function<void()> callback, int priority = 0) = 0;
    virtual std::size_t ListenerCount() const = 0;
    virtual bool WasFired() const = 0;

private:
    std::string _name = "Signal";
};

template <class... Args>
class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

public:
    using Callback = std::function<void(Args...)>;

    Signal() : _core(std::make_shared<Core>()) { _core->owner = this; }
    ~Signal() override { _core->owner = nullptr; }

    Connection Subscribe(Callback callback, int priority = 0, Subscription mode = Subscription::Plain) {
        return Add(std::move(callback), Key{}, priority, mode);
    }

    template <class T>
    Connection Subscribe(T* object, void (T::*method)(Args...), int priority = 0,
                         Subscription mode = Subscription::Plain) {
        Key key = MakeKey(object, method);
        if (_core->Find(key) != nullptr) throw SignalError(Name() + ": listener is already subscribed");
        return Add([object, method](Args... args) { (object->*method)(args...); }, key, priority, mode);
    }

    // Ends a subscription made with (object, method); it is an error when there is none.
    template <class T>
    void Unsubscribe(T* object, void (T::*method)(Args...)) {
        if (!TryUnsubscribe(object, method)) throw SignalError(Name() + ": listener is not subscribed");
    }

    template <class T>
    bool TryUnsubscribe(T* object, void (T::*method)(Args...)) {
        Entry* entry = _core->Find(MakeKey(object, method));
        if (entry == nullptr) return false;
        _core->Remove(entry->id, /*skipNow=*/false);
        return true;
    }

    Connection SubscribeAny(std::function<void()> callback, int priority = 0) override {
        return Add([callback = std::move(callback)](Args...) { callback(); }, Key{}, priority, Subscription::Plain);
    }

    void Fire(Args... args) {
        Core& core = *_core;
        core.fired = true;
        if constexpr (sizeof...(Args) > 0) {
            core.lastArgs.emplace(args...);
        }
        auto keepAlive = _core;  // a listener may destroy this signal's owner
        // Ends the firing even when a listener throws, so later firings and subscriptions still work.
        struct Firing {
            Core& core;
            explicit Firing(Core& c) : core(c) { ++core.firing; }
            ~Firing() {
                if (--core.firing == 0 && core.dirty) core.Settle();
            }
            Firing(const Firing&) = delete;
            Firing& operator=(const Firing&) = delete;
        } firing(core);
        const std::size_t count = core.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = core.entries[i];
            if (!entry.skipped) entry.callback(args...);
        }
    }

    std::size_t ListenerCount() const override { return _core->live; }
    bool WasFired() const override { return _core->fired; }

private:
    // Identity of an (object, method) listener; lambdas have none.
    struct Key {
        const void* object = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool operator==(const Key& other) const {
            return object == other.object && std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };

    template <class T, class M>
    static Key MakeKey(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key;
        key.object = object;
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }

    struct Entry {
        std::uint64_t id;
        int priority;
        Key key;
        Callback callback;
        bool removed = false;  // counts from the next firing
        bool skipped = false;  // not called any more (connection gone)
    };

    struct Core final : detail::ListenerRegistry {
        Signal* owner = nullptr;
        std::vector<Entry> entries;  // sorted: priority descending, then subscription order
        std::vector<Entry> pending;  // added during a firing
        std::uint64_t nextId = 1;
        std::size_t live = 0;
        int firing = 0;
        bool dirty = false;
        bool fired = false;
        std::optional<std::tuple<std::decay_t<Args>...>> lastArgs;

        Entry* Find(const Key& key) {
            if (key.object == nullptr) return nullptr;
            for (auto* list : {&entries, &pending})
                for (auto& entry : *list)
                    if (!entry.removed && entry.key == key) return &entry;
            return nullptr;
        }

        Entry* FindId(std::uint64_t id) {
            for (auto* list : {&entries, &pending})
                for (auto& entry : *list)
                    if (entry.id == id && !entry.removed) return &entry;
            return nullptr;
        }

        void Insert(Entry entry) {
            auto at = std::find_if(entries.begin(), entries.end(),
                                   [&](const Entry& e) { return e.priority < entry.priority; });
            entries.insert(at, std::move(entry));
        }

        void Remove(std::uint64_t id, bool skipNow) {
            Entry* entry = FindId(id);
            if (entry == nullptr) return;
            entry->removed = true;
            if (skipNow) entry->skipped = true;
            if (--live == 0) {
                fired = false;
                lastArgs.reset();
            }
            if (firing > 0) {
                dirty = true;
                return;
            }
            Settle();
        }

        void Settle() {
            std::erase_if(entries, [](const Entry& e) { return e.removed; });
            for (auto& entry : pending)
                if (!entry.removed) Insert(std::move(entry));
            pending.clear();
            dirty = false;
        }

        void Drop(std::uint64_t id) override { Remove(id, /*skipNow=*/true); }
        bool Has(std::uint64_t id) const override {
            auto* self = const_cast<Core*>(this);
            return self->FindId(id) != nullptr;
        }
    };

    Connection Add(Callback callback, Key key, int priority, Subscription mode) {
        Core& core = *_core;
        Entry entry{core.nextId++, priority, key, std::move(callback)};
        const std::uint64_t id = entry.id;
        const bool callNow = mode == Subscription::CallIfFired && core.fired;
        ++core.live;
        if (core.firing > 0) {
            core.pending.push_back(std::move(entry));
            core.dirty = true;
        } else {
            core.Insert(std::move(entry));
        }
        Connection connection(_core, id);
        if (callNow) CallLate(id);
        return connection;
    }

    void CallLate(std::uint64_t id) {
        Entry* entry = _core->FindId(id);
        if (entry == nullptr) return;
        Callback callback = entry->callback;
        if constexpr (sizeof...(Args) == 0) {
            callback();
        } else if (_core->lastArgs) {
            auto args = *_core->lastArgs;
            std::apply(callback, args);
        }
    }

    std::shared_ptr<Core> _core;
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
