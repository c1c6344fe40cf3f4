#pragma once
// Builds the event of a manifest record by its type key: the kind's class registered for the key is made
// through the container, which injects its services; the record goes last to its constructor. A key without a
// kind fails with Inject::InjectError.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/GameEventPrototype.h"
#include "events/IGameEvent.h"
#include "platform/inject/Container.h"

namespace Tidewell::Events {

// The registered (key, kind) pairs, in registration order; bound for the factory only.
class GameEventTypes {
public:
    using Make = std::shared_ptr<IGameEvent> (*)(Inject::Container& container, GameEventPrototype prototype);

    template <class T>
    void Register(std::string key) {
        _kinds.push_back({std::move(key), &MakeKind<T>});
    }
    // The maker for the key, or null.
    Make Find(const std::string& key) const;
    std::vector<std::string> Keys() const;

private:
    template <class T>
    static std::shared_ptr<IGameEvent> MakeKind(Inject::Container& container, GameEventPrototype prototype) {
        return container.Instantiate<T>(std::move(prototype));
    }
    struct Kind {
        std::string Key;
        Make Maker;
    };
    std::vector<Kind> _kinds;
};

class GameEventFactory {
public:
    INJECT(GameEventFactory(Inject::Container& container, GameEventTypes& types))
        : _container(container), _types(types) {}

    std::shared_ptr<IGameEvent> Create(const std::string& key, const GameEventPrototype& prototype);

private:
    Inject::Container& _container;
    GameEventTypes& _types;
};

}  // namespace Tidewell::Events
