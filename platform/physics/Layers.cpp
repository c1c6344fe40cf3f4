/*
 * Holds one name per layer in a single table, which SetName fills and the lookups search from
 * layer 0 up, so the lowest layer wins when two share a name.
 */
#include "platform/physics/Layers.h"

#include <array>
#include <stdexcept>

#include "platform/physics/Types.h"

namespace Physics::Layers {

namespace {

std::array<std::string, LayerCount>& Names() {
    static std::array<std::string, LayerCount> names;
    return names;
}

}  // namespace

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("A collision layer is 0 to 31");
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int NameToLayer(std::string_view name) {
    // Layers without a name hold an empty string, so an empty search would match one of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::uint32_t GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1U << static_cast<unsigned>(layer);
    return mask;
}

}  // namespace Physics::Layers
