/*
 * Maintains the tree of nodes: who owns whom, where nodes sit and whether they are active.
 * Ownership lives in sibling lists, either a parent's children or the scene's roots, and moving a
 * node takes its pointer out of one list and puts it into another. World placement is not cached;
 * it is worked out from local values along the parent chain on request. Changes of parent or
 * active flag end in RefreshHierarchy, which settles the flags first and syncs components
 * afterwards. Destroy only queues a node with the object registry, which frees it later.
 */
#include "platform/engine/Node.h"

#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {

namespace {

// The xy part of a transform as a 2x3 matrix: world = m * local + t; z is kept apart.
struct Affine {
    // (a, b) is where the local x axis lands and (c, d) where the local y axis lands. Turning 90
    // degrees with scale (2, 1) gives about a=0, b=2, c=-1, d=0, so the point (1, 0) goes to (0,
    // 2).
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
    float tx = 0, ty = 0;
    float tz = 0, sz = 1;

    static Affine Of(Vector3 position, float degrees, Vector3 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y,
                position.x,       position.y,     position.z,      scale.z};
    }
    // Applies child first and this transform second, so the parent must be on the left:
    // parent.Then(child).
    Affine Then(const Affine& child) const {
        return {a * child.a + c * child.b,
                b * child.a + d * child.b,
                a * child.c + c * child.d,
                b * child.c + d * child.d,
                a * child.tx + c * child.ty + tx,
                b * child.tx + d * child.ty + ty,
                tz + sz * child.tz,
                sz * child.sz};
    }
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, tz + sz * p.z}; }
    Vector3 Invert(Vector3 p) const {
        const float determinant = a * d - b * c;
        const float x = p.x - tx;
        const float y = p.y - ty;
        // A zero scale on x or y flattens the plane and has no inverse. Returning zeros there
        // keeps infinities and NaN out of local positions; z is guarded separately by its own
        // scale.
        if (determinant == 0) return {0, 0, sz == 0 ? 0 : (p.z - tz) / sz};
        return {(d * x - c * y) / determinant, (-b * x + a * y) / determinant, sz == 0 ? 0 : (p.z - tz) / sz};
    }
};

// Recurses up to the root, where the null parent yields the identity, so callers may pass a root's
// parent without a check.
Affine WorldOf(const Node* node) {
    if (node == nullptr) return {};
    return WorldOf(node->Parent()).Then(Affine::Of(node->LocalPosition(), node->LocalRotation(), node->LocalScale()));
}

}  // namespace

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

Node::~Node() {
    Expire();
    // Children are freed before this node's own components. Those then go one at a time from the
    // last attached, an order that clearing the vector would not guarantee.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

std::string Node::Path() const { return _parent != nullptr ? _parent->Path() + "/" + _name : "/" + _name; }

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshHierarchy();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

Node& Node::CreateChild(std::string name) {
    std::unique_ptr<Node> node(new Node(*_scene, std::move(name)));
    Node& created = *node;
    created._parent = this;
    _children.push_back(std::move(node));
    // The new node starts out flagged active; this corrects the flag when the parent is inactive.
    created.RefreshHierarchy();
    return created;
}

std::vector<std::unique_ptr<Node>>& Node::SiblingList() const {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

// Must run while _parent still names the old parent, since that selects the list to search. The
// caller receives sole ownership: dropping the result frees the node and its subtree.
std::unique_ptr<Node> Node::DetachFromSiblings() {
    auto& siblings = SiblingList();
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& node) { return node.get() == this; });
    std::unique_ptr<Node> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

void Node::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (_dying || parent == _parent) return;
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        throw std::logic_error("Node \"" + _name + "\" cannot be parented under itself");
    }
    // World values are read before the move because they are computed through _parent, which is
    // about to change.
    const Vector3 worldPosition = WorldPosition();
    const float worldRotation = WorldRotation();
    const Vector3 worldScale = LossyScale();

    std::unique_ptr<Node> owned = DetachFromSiblings();
    // A null parent makes the node a root of the scene it is already in.
    Scene& scene = parent != nullptr ? *parent->_scene : *_scene;
    _parent = parent;
    if (parent != nullptr) parent->_children.push_back(std::move(owned));
    else scene._roots.push_back(std::move(owned));
    if (&scene != _scene) SetSceneRecursive(scene);

    if (keepWorldPlacement) {
        // The order of these setters is free: position and rotation are each solved against the
        // new parent alone.
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scaled by 2 becomes local 3. Under a parent scaled by 0 no
        // local value can restore it, so the world value is kept as the local one.
        auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
        _localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    RefreshHierarchy();
}

std::size_t Node::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = SiblingList();
    const std::size_t from = SiblingIndex();
    // The list holds at least this node, so size minus one cannot wrap around.
    index = std::min(index, siblings.size() - 1);
    if (index == from) return;
    std::unique_ptr<Node> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after the removal, so it is where the node ends up: moving A to 2
    // in A B C D leaves B C D, then gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    NoteHierarchyChange();
}

void Node::SetAsLastSibling() { SetSiblingIndex(SiblingList().size() - 1); }

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    // An empty path returns this node itself, and a trailing slash is ignored: "A/" finds A. In
    // "A//B" the middle step looks for a child with an empty name.
    while (!path.empty()) {
        const auto slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        if (node == nullptr) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

void Node::DestroyChildren() {
    // Destroy only queues, so the list does not change under this loop.
    for (auto& child : _children) Destroy(*child);
}

Vector3 Node::WorldPosition() const { return WorldOf(_parent).Apply(_localPosition); }

void Node::SetWorldPosition(Vector3 position) { _localPosition = WorldOf(_parent).Invert(position); }

float Node::WorldRotation() const {
    float degrees = 0;
    // The sum is not wrapped to a full turn: 350 under 20 reports 370.
    for (const Node* node = this; node != nullptr; node = node->_parent) degrees += node->_localRotation;
    return degrees;
}

void Node::SetWorldRotation(float degrees) {
    _localRotation = degrees - (_parent != nullptr ? _parent->WorldRotation() : 0.0f);
}

Vector3 Node::LossyScale() const {
    Vector3 scale = Vector3::One();
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        scale = {scale.x * node->_localScale.x, scale.y * node->_localScale.y, scale.z * node->_localScale.z};
    }
    return scale;
}

Vector3 Node::TransformPoint(Vector3 local) const { return WorldOf(this).Apply(local); }

Vector3 Node::InverseTransformPoint(Vector3 world) const { return WorldOf(this).Invert(world); }

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The owner is set before Sync, because hooks that Sync runs may look up their node.
    attached._node = this;
    _components.push_back(std::move(component));
    NoteHierarchyChange();
    attached.Sync();
    return attached;
}

void Node::CollectSubtree(std::vector<Node*>& out) {
    out.push_back(this);
    for (auto& child : _children) child->CollectSubtree(out);
}

void Node::RefreshHierarchy() {
    NoteHierarchyChange();
    std::vector<Node*> subtree;
    CollectSubtree(subtree);
    // Pre-order: each parent is settled before its children.
    for (Node* node : subtree) {
        node->_activeInHierarchy = node->_activeSelf && (node->_parent == nullptr || node->_parent->_activeInHierarchy);
    }
    // Hooks may change the hierarchy again; each Sync looks at the state as it is then.
    for (Node* node : subtree) {
        // Indexing with a fresh size check lets a hook add components to this node: growth of the
        // vector would invalidate iterators.
        for (std::size_t i = 0; i < node->_components.size(); ++i) node->_components[i]->Sync();
    }
}

void Destroy(Node& node) { node.GetScene().GetRuntime().Objects().QueueDestroy(node); }

}  // namespace Engine
