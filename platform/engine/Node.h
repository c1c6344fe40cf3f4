#pragma once
// A scene object: a name, a tag, an active flag, a 2D transform with depth, components and children.
// Parents own their children, scenes own their root nodes; hold a Ref<Node> anywhere else.
//     Node& panel = scene.CreateNode("Panel");
//     Node& label = panel.CreateChild("Label");
//     label.SetLocalPosition({0, 40, 0});
//     auto& view = label.AddComponent<LabelView>(args...);
// Active: a node is active in the hierarchy when it and all its parents are active.
// Transform: local position, rotation about z in degrees and per-axis scale, applied as
// scale, then rotation, then translation, under the parent's transform; z adds up, scaled by the
// parents' z scale. World rotation and scale are the sums and products along the parents.
// Destroy(node) takes effect at the end of the frame (see Component.h for the hooks).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

class Node final : public Referable {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene& GetScene() const { return *_scene; }
    // "/Root/Child/Name", for messages.
    std::string Path() const;

    // Hierarchy
    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children.at(index); }
    // A copy of the list: safe to walk while children move or die.
    std::vector<Node*> Children() const;
    Node& CreateChild(std::string name);
    // Moves the node under parent (null: a root of its scene), keeping its world placement or its
    // local one; into another scene if parent is there. Refused for a node being destroyed;
    // parenting a node under itself or its descendants is a programming error.
    void SetParent(Node* parent, bool keepWorldPlacement = true);
    bool IsChildOf(const Node& ancestor) const;
    // Position among its siblings (the scene's roots for a root); out-of-range indices clamp.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; a descendant by relative path "A/B/C". Inactive nodes count.
    Node* FindChild(std::string_view name) const;
    Node* Find(std::string_view path) const;
    // Destroys every child at the end of the frame.
    void DestroyChildren();

    // Transform
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // On this node or its descendants, depth first; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // On this node or its parents, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

    // Grows with every change to which components run where, and in what order: nodes made, moved,
    // reordered, activated or destroyed; components added, enabled, disabled or destroyed; scenes loaded
    // or unloaded. A list gathered from the trees stays right while it stands still.
    static std::uint64_t HierarchyRevision() { return _hierarchyRevision; }

private:
    friend class Scene;
    friend class Component;
    friend class ObjectRegistry;
    friend class SceneManager;

    Node(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    // Pre-order list of this node and its descendants.
    void CollectSubtree(std::vector<Node*>& out);
    // Recomputes active-in-hierarchy below and brings every component's hooks in line.
    void RefreshHierarchy();
    void SetSceneRecursive(Scene& scene);
    static void NoteHierarchyChange() { ++_hierarchyRevision; }
    std::vector<std::unique_ptr<Node>>& SiblingList() const;
    std::unique_ptr<Node> DetachFromSiblings();

    Scene* _scene;
    Node* _parent = nullptr;
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vector3 _localPosition;
    float _localRotation = 0;
    Vector3 _localScale = Vector3::One();
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    bool _dying = false;
    static inline std::uint64_t _hierarchyRevision = 0;
};

// Destroys the node and its subtree at the end of the frame.
void Destroy(Node& node);

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInParent(bool includeInactive) const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!includeInactive && !node->_activeInHierarchy) continue;
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}

}  // namespace Engine
