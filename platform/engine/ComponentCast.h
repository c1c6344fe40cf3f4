#pragma once
// dynamic_cast<T*> of a component, worked out once per component type: a failed dynamic_cast walks the class
// hierarchy comparing type names, which walks over every component in every frame cannot afford.
//     for (std::size_t i = 0; i < node.ComponentCount(); ++i)
//         if (auto* canvas = Engine::ComponentCast<UI::Canvas>(node.ComponentAt(i))) ...
// Main thread only, as components are; T must not be a virtual base of the component's type.
#include "platform/engine/Component.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

template <class T>
T* ComponentCast(const Component& component) {
    static_assert(std::is_base_of_v<Component, T>);
    static std::unordered_map<const std::type_info*, bool> matches;
    const std::type_info& type = typeid(component);
    auto found = matches.find(&type);
    if (found == matches.end()) found = matches.emplace(&type, dynamic_cast<const T*>(&component) != nullptr).first;
    return found->second ? static_cast<T*>(const_cast<Component*>(&component)) : nullptr;
}

}  // namespace Engine
