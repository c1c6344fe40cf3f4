#pragma once
// One loaded scene: a name and its root nodes. Scenes are built in code by the builder registered
// under their name (see SceneManager); the persistent scene holds what outlives scene changes.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;
class Runtime;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsPersistent() const { return _persistent; }
    Runtime& GetRuntime() const { return *_runtime; }

    // A new root node, the last of the roots.
    Node& CreateNode(std::string name);
    std::size_t RootCount() const { return _roots.size(); }
    Node& Root(std::size_t index) const { return *_roots.at(index); }
    // A copy of the list: safe to walk while roots move or die.
    std::vector<Node*> Roots() const;
    Node* FindRoot(std::string_view name) const;
    // "Root/Child/Name", a leading "/" allowed; inactive nodes count.
    Node* Find(std::string_view path) const;

private:
    friend class SceneManager;
    friend class Node;
    friend class Component;
    friend class ObjectRegistry;

    Scene(Runtime& runtime, std::string name, bool persistent);

    Runtime* _runtime;
    std::string _name;
    bool _persistent;
    bool _live = false;  // its components may awake: built, and its built hook has run
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace Engine
