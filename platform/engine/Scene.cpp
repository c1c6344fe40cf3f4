/*
 * Creates root nodes and finds nodes by name or path. A scene owns its roots through _roots;
 * callers get plain references and pointers.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Node.h"

namespace Engine {

Scene::Scene(Runtime& runtime, std::string name, bool persistent)
    : _runtime(&runtime), _name(std::move(name)), _persistent(persistent) {}

Scene::~Scene() = default;

Node& Scene::CreateNode(std::string name) {
    std::unique_ptr<Node> node(new Node(*this, std::move(name)));
    Node& created = *node;
    _roots.push_back(std::move(node));
    // Runs after the push, so the refresh meets a node its scene already owns.
    created.RefreshHierarchy();
    return created;
}

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

Node* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

// "/UI/Panel/Title" takes the first root named UI and asks it for "Panel/Title"; a second root
// named UI is not tried.
Node* Scene::Find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const auto slash = path.find('/');
    Node* root = FindRoot(path.substr(0, slash));
    if (root == nullptr || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

}  // namespace Engine
