#pragma once
// Scenes loaded beside each other. Each scene is built in code by a builder registered under its name.
//     scenes.RegisterScene("Lobby", [](Scene& s) { s.CreateNode("UI").AddComponent<LobbyView>(); });
//     scenes.LoadSceneAdditive("Lobby", [](Scene& lobby) { ... it is in ... });
// Loads and unloads take effect at the next frame boundary (the start of the next frame, after the
// clocks advance), in the order asked:
// - load: the builder runs (no hooks yet), the scene counts as loaded, the built hook runs (a glue
//   layer builds the scene's container there), then its components get Awake and OnEnable, then
//   onLoaded; Start comes in that same frame, before the first updates.
// - unload: its nodes are destroyed (OnDisable, OnDestroy), it stops counting, the unloaded hook
//   runs, then onUnloaded.
// The persistent scene is always there, never counted, and never unloaded: the project's objects
// live in it (MoveToPersistent). Loading an unregistered scene, loading one that is loaded (or will
// be), and unloading one that is not (or will not be) are programming errors.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;
class Runtime;
class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedCallback = std::function<void(Scene&)>;
    using UnloadedCallback = std::function<void()>;
    using SceneHook = std::function<void(Scene&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A later registration under the same name replaces the builder.
    void RegisterScene(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    void LoadSceneAdditive(const std::string& name, LoadedCallback onLoaded = {});
    void UnloadScene(const std::string& name, UnloadedCallback onUnloaded = {});

    bool IsLoaded(std::string_view name) const;
    std::size_t LoadedSceneCount() const { return _loaded.size(); }
    // Loaded scenes in load order.
    Scene& SceneAt(std::size_t index) const { return *_loaded.at(index); }
    Scene* GetScene(std::string_view name) const;
    // The scene set active while it is loaded, else the first loaded; null when none is.
    Scene* ActiveScene() const;
    // False (and no change) when no such scene is loaded.
    bool SetActiveScene(std::string_view name);

    Scene& PersistentScene() const { return *_persistent; }
    // Moves a node (as a root, keeping its world placement) into the persistent scene.
    void MoveToPersistent(Node& node);

    // The first node with this tag that is active in the hierarchy: loaded scenes in load order,
    // then the persistent scene, each depth first.
    Node* FindWithTag(std::string_view tag) const;
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;
    // "/Root/Child": a root of a loaded or the persistent scene, then down; inactive nodes count.
    Node* Find(std::string_view path) const;

    // Runs after a scene's builder, before any of its components awakes. One hook; null clears it.
    void SetSceneBuiltHook(SceneHook hook) { _builtHook = std::move(hook); }
    // Runs after a scene's nodes were destroyed, before its onUnloaded callback.
    void SetSceneUnloadedHook(SceneHook hook) { _unloadedHook = std::move(hook); }

    // For the runtime: the frame boundary, and its shutdown (nodes destroyed, no hooks or callbacks).
    void ProcessPending();
    void DestroyAll();

private:
    struct Operation {
        bool load;
        std::string name;
        LoadedCallback onLoaded;
        UnloadedCallback onUnloaded;
    };

    void Load(Operation& operation);
    void Unload(Operation& operation);
    bool WillBeLoaded(const std::string& name) const;
    std::vector<Scene*> SearchOrder() const;

    Runtime& _runtime;
    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<Operation> _pending;
    std::map<std::string, bool, std::less<>> _projected;  // loaded once the pending operations are done
    SceneHook _builtHook;
    SceneHook _unloadedHook;
};

}  // namespace Engine
