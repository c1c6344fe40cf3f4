/*
 * Keeps the layer names by id in one shared registry, with the draw order as a separate list of
 * ids. Adding a layer appends its name, inserts its id into the order and recomputes the ranks, so
 * ids held by components stay valid while positions shift.
 */
#include "platform/render/SortingLayers.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Render {

namespace {

struct Registry {
    std::vector<std::string> names{"Default", "UI"};  // by id
    std::vector<int> order{0, 1};                     // ids in draw order
    std::vector<int> ranks{0, 1};                     // by id
    std::set<std::string, std::less<>> reported;

    // Inverts the order list: order {0, 2, 1} gives ranks {0, 2, 1}, and order {3, 0, 2, 1} gives
    // ranks {1, 3, 2, 0}. Must run after each change to the order.
    void Rerank() {
        ranks.assign(names.size(), 0);
        for (std::size_t i = 0; i < order.size(); ++i) ranks[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
};

Registry& Layers() {
    static Registry registry;
    return registry;
}

bool Known(int id) { return id >= 0 && static_cast<std::size_t>(id) < Layers().names.size(); }

}  // namespace

std::optional<int> SortingLayers::Find(std::string_view name) {
    const auto& names = Layers().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

int SortingLayers::IdOf(std::string_view name) {
    if (auto id = Find(name)) return *id;
    auto& reported = Layers().reported;
    if (reported.find(name) == reported.end()) {
        reported.emplace(name);
        Engine::Log::Warning("Unknown sorting layer \"{0}\", drawing in \"Default\"", std::string(name));
    }
    return DefaultId;
}

// The reference points into the registry, so a later Add or Reset can invalidate it.
const std::string& SortingLayers::NameOf(int id) {
    return Layers().names[static_cast<std::size_t>(Known(id) ? id : 0)];
}

int SortingLayers::Rank(int id) { return Layers().ranks[static_cast<std::size_t>(Known(id) ? id : 0)]; }

int SortingLayers::Add(std::string name) { return AddBefore(std::move(name), {}); }

int SortingLayers::AddBefore(std::string name, std::string_view before) {
    if (name.empty()) throw std::invalid_argument("A sorting layer needs a name");
    if (auto id = Find(name)) return *id;
    auto& layers = Layers();
    const int id = static_cast<int>(layers.names.size());
    layers.names.push_back(std::move(name));
    // An empty `before`, as Add passes, matches no layer because empty names are refused, so the
    // id goes last.
    auto at = layers.order.end();
    if (auto other = Find(before)) at = std::find(layers.order.begin(), layers.order.end(), *other);
    layers.order.insert(at, id);
    layers.Rerank();
    return id;
}

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::string> names;
    for (int id : Layers().order) names.push_back(Layers().names[static_cast<std::size_t>(id)]);
    return names;
}

// Also forgets which unknown names were reported, so they are logged again.
void SortingLayers::Reset() { Layers() = Registry{}; }

}  // namespace Render
