/*
 * Queues scene loads and unloads and carries them out in ProcessPending, so game code never sees a
 * scene appear or vanish in the middle of its own call. Requests are checked at once against
 * _projected, the state the queue will lead to, while lookups go by _loaded, the state now. Load
 * and Unload run the builder, hooks and callbacks in a fixed order around the change to _loaded.
 * Searches walk the loaded scenes first and the persistent scene last.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// An inactive node hides its whole subtree. Without firstOnly the walk goes on below a match, so
// nested matches are found too. With firstOnly, found must come in empty, since any entry ends the
// walk.
void CollectTagged(Node& node, std::string_view tag, std::vector<Node*>& found, bool firstOnly) {
    if (!node.ActiveInHierarchy()) return;
    if (node.Tag() == tag) {
        found.push_back(&node);
        if (firstOnly) return;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectTagged(node.Child(i), tag, found, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

}  // namespace

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime), _persistent(new Scene(runtime, "Persistent", true)) {
    // No builder or built hook runs for this scene, so it is live from the start.
    _persistent->_live = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, Builder builder) {
    if (!builder) throw std::invalid_argument("Scene \"" + name + "\" registered without a builder");
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const { return _builders.find(name) != _builders.end(); }

// The last request for a name decides: with "Lobby" loaded, an unload followed by a load in the
// same frame passes both checks, as _projected goes to false and then to true. A name without an
// entry falls back to what is loaded now.
bool SceneManager::WillBeLoaded(const std::string& name) const {
    auto projected = _projected.find(name);
    return projected != _projected.end() ? projected->second : IsLoaded(name);
}

void SceneManager::LoadSceneAdditive(const std::string& name, LoadedCallback onLoaded) {
    if (!IsRegistered(name)) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
    if (WillBeLoaded(name)) throw std::logic_error("Scene \"" + name + "\" is already loaded");
    _projected[name] = true;
    _pending.push_back({true, name, std::move(onLoaded), {}});
}

void SceneManager::UnloadScene(const std::string& name, UnloadedCallback onUnloaded) {
    if (!WillBeLoaded(name)) throw std::logic_error("Scene \"" + name + "\" is not loaded");
    _projected[name] = false;
    _pending.push_back({false, name, {}, std::move(onUnloaded)});
}

bool SceneManager::IsLoaded(std::string_view name) const { return GetScene(name) != nullptr; }

Scene* SceneManager::GetScene(std::string_view name) const {
    for (const auto& scene : _loaded) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::ActiveScene() const {
    if (_active != nullptr) return _active;
    return _loaded.empty() ? nullptr : _loaded.front().get();
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetScene(name);
    if (scene == nullptr) return false;
    _active = scene;
    return true;
}

void SceneManager::MoveToPersistent(Node& node) {
    if (node._dying) return;
    // Only roots sit in a scene's _roots, so a child becomes a root first. If it was already in
    // the persistent scene, that is all there is to do.
    if (node.Parent() != nullptr) node.SetParent(nullptr, true);
    if (&node.GetScene() == _persistent.get()) return;
    std::unique_ptr<Node> owned = node.DetachFromSiblings();
    _persistent->_roots.push_back(std::move(owned));
    // The whole subtree gets its new scene before the refresh, which then works with the
    // persistent scene's live state.
    node.SetSceneRecursive(*_persistent);
    node.RefreshHierarchy();
}

std::vector<Scene*> SceneManager::SearchOrder() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    scenes.push_back(_persistent.get());
    return scenes;
}

Node* SceneManager::FindWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    for (Scene* scene : SearchOrder()) {
        for (Node* root : scene->Roots()) {
            CollectTagged(*root, tag, found, true);
            if (!found.empty()) return found.front();
        }
    }
    return nullptr;
}

std::vector<Node*> SceneManager::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    for (Scene* scene : SearchOrder()) {
        for (Node* root : scene->Roots()) CollectTagged(*root, tag, found, false);
    }
    return found;
}

Node* SceneManager::Find(std::string_view path) const {
    for (Scene* scene : SearchOrder()) {
        if (Node* node = scene->Find(path)) return node;
    }
    return nullptr;
}

void SceneManager::ProcessPending() {
    std::vector<Operation> operations;
    // Callbacks may ask for more loads and unloads while this batch runs. Those land in the
    // emptied _pending and wait for the next frame boundary, and the loop's own list stays
    // unchanged.
    operations.swap(_pending);
    for (Operation& operation : operations) {
        if (operation.load) Load(operation);
        else Unload(operation);
    }
    // Once nothing is pending, the projection is just what is loaded.
    if (_pending.empty()) _projected.clear();
}

void SceneManager::Load(Operation& operation) {
    std::unique_ptr<Scene> owned(new Scene(_runtime, operation.name, false));
    Scene& scene = *owned;
    // Looked up now, not when the load was asked, so a builder registered in between is the one
    // used. The copy keeps the running function alive even if the builder registers its own name
    // again.
    const Builder build = _builders.find(operation.name)->second;
    ObjectRegistry::Guarded([&] { build(scene); });
    _loaded.push_back(std::move(owned));
    Node::NoteHierarchyChange();
    if (_builtHook) ObjectRegistry::Guarded([&] { _builtHook(scene); });
    // Set only after the built hook, so components find what the hook prepared. The refresh below
    // then reaches the nodes that were created while the scene was not live.
    scene._live = true;
    for (Node* root : scene.Roots()) root->RefreshHierarchy();
    if (operation.onLoaded) ObjectRegistry::Guarded([&] { operation.onLoaded(scene); });
}

void SceneManager::Unload(Operation& operation) {
    auto found = std::find_if(_loaded.begin(), _loaded.end(),
                              [&](const auto& scene) { return scene->Name() == operation.name; });
    if (found == _loaded.end()) return;  // cannot happen: the projection refused the request
    Scene& scene = **found;
    // OnDestroy hooks may create nodes in the dying scene; they go too.
    while (!scene._roots.empty()) _runtime.Objects().DestroyNow(scene.Roots());
    // Destroying nodes ran game code, so the position is looked up afresh rather than trusting the
    // old iterator.
    found = std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& loaded) { return loaded.get() == &scene; });
    // Holds the scene until this function returns: it no longer counts as loaded, but the unloaded
    // hook still gets a valid reference.
    std::unique_ptr<Scene> owned = std::move(*found);
    _loaded.erase(found);
    Node::NoteHierarchyChange();
    if (_active == &scene) _active = nullptr;
    if (_unloadedHook) ObjectRegistry::Guarded([&] { _unloadedHook(scene); });
    if (operation.onUnloaded) ObjectRegistry::Guarded([&] { operation.onUnloaded(); });
}

void SceneManager::DestroyAll() {
    // Requests still waiting are dropped without their callbacks. Loaded scenes are emptied before
    // the persistent one, so their OnDestroy code can still reach persistent nodes.
    _pending.clear();
    _projected.clear();
    for (const auto& scene : _loaded) {
        while (!scene->_roots.empty()) _runtime.Objects().DestroyNow(scene->Roots());
    }
    while (!_persistent->_roots.empty()) _runtime.Objects().DestroyNow(_persistent->Roots());
    _active = nullptr;
    _loaded.clear();
    Node::NoteHierarchyChange();
}

}  // namespace Engine
