#pragma once
// dynamic_cast<T*> of a component, worked out once per component type: a failed dynamic_cast walks the class
// hierarchy comparing type names, which walks over every component in every frame cannot afford.
//     for (std::size_t i = 0; i < node.ComponentCount(); ++i)
//         if (auto* canvas = Engine::ComponentCast<UI::Canvas>(node.ComponentAt(i))) ...
// Main thread only, as components are; T must not be a virtual base of the component's type.
#include "platform/engine/Component.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

namespace detail {

// What is known of one type, looked up by the address of its type_info: a few slots in front of the
// full table, since the hash table's lookup alone costs more than the rest of a walk's step.
template <class Value>
class TypeMemo {
public:
    template <class Compute>
    Value Get(const std::type_info& type, Compute&& compute) {
        Slot& slot = _slots[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % SlotCount];
        if (slot.type != &type) {
            auto found = _all.find(&type);
            if (found == _all.end()) found = _all.emplace(&type, compute()).first;
            slot = {&type, found->second};
        }
        return slot.value;
    }

private:
    static constexpr std::size_t SlotCount = 64;
    struct Slot {
        const std::type_info* type = nullptr;
        Value value{};
    };
    Slot _slots[SlotCount];
    std::unordered_map<const std::type_info*, Value> _all;
};

}  // namespace detail

template <class T>
T* ComponentCast(const Component& component) {
    static_assert(std::is_base_of_v<Component, T>);
    static detail::TypeMemo<bool> matches;
    const bool match = matches.Get(typeid(component), [&] { return dynamic_cast<const T*>(&component) != nullptr; });
    return match ? static_cast<T*>(const_cast<Component*>(&component)) : nullptr;
}

}  // namespace Engine
