/*
 * Finds the node a layout path names and moves such paths in and out of JSON. Decoding only stores
 * the path and drops the old target; binding is a separate, later step that needs the tree.
 */
#include "platform/ui/ComponentRef.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace UI {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace {

Engine::Node* FindDescendant(Engine::Node& node, std::string_view name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node& child = node.Child(i);
        if (child.Name() == name) return &child;
    }
    // Direct children win over deeper nodes, but after that each child's whole subtree is searched
    // before the next sibling's: A/X/T is found before B/T.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (Engine::Node* found = FindDescendant(node.Child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

Engine::Node* ComponentRefBase::Resolve(Engine::Node& from, std::string_view path) {
    Engine::Node* node = &from;
    std::string_view rest = path;
    while (node != nullptr && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Empty parts are skipped, so "" stays on the starting node, "a//b" equals "a/b", and a
        // leading slash does not mean the root.
        if (part.empty() || part == ".") continue;
        node = part == ".." ? node->Parent() : node->FindChild(part);
    }
    if (node == nullptr && path.find('/') == std::string_view::npos && path != "..") return FindDescendant(from, path);
    return node;
}

void DecodeRefPath(Json::Reader& reader, ComponentRefBase& value) {
    if (reader.IsNull()) {
        value.ClearPath();
        value.Unbind();
        return;
    }
    std::string path;
    // Read into a local first: if this fails, the reference keeps its path and target.
    if (reader.ReadString(path)) {
        value.SetPath(std::move(path));
        value.Unbind();
    }
}

void EncodeRefPath(Json::Writer& writer, const ComponentRefBase& value) {
    // Null and "" differ: "" is the node itself. A target given only through Set has no path and
    // is written as null.
    if (!value.Given()) {
        writer.WriteNull();
    } else {
        writer.WriteString(value.Path());
    }
}

}  // namespace UI
