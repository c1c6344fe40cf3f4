/*
 * Finds the maker registered for a type key and calls it with the container and the record.
 */
#include "events/Manager/GameEventFactory.h"

namespace Tidewell::Events {

GameEventTypes::Make GameEventTypes::Find(const std::string& key) const {
    // A linear search in registration order, where the first match wins.
    for (const Kind& kind : _kinds)
        if (kind.Key == key) return kind.Maker;
    return nullptr;
}

std::vector<std::string> GameEventTypes::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_kinds.size());
    for (const Kind& kind : _kinds) keys.push_back(kind.Key);
    return keys;
}

std::shared_ptr<IGameEvent> GameEventFactory::Create(const std::string& key, const GameEventPrototype& prototype) {
    const GameEventTypes::Make make = _types.Find(key);
    // Find reports an unknown key as null, which must not be called, so it becomes an exception
    // naming the key.
    if (make == nullptr) throw Inject::InjectError("No event kind is registered for the type key \"" + key + "\"");
    return make(_container, prototype);
}

}  // namespace Tidewell::Events
