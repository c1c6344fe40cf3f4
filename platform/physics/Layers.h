#pragma once
// The program's names of its collision layers (0..31), given once by whoever owns a layer, so that code that only
// knows a name (a pointer filter, a query) can build a mask from it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Physics::Layers {

// Names layer `layer`; a second name for the same layer replaces the first. Throws for a layer outside 0..31.
void SetName(int layer, std::string name);
// The layer of that name, or -1.
int NameToLayer(std::string_view name);
// The layers of those names; unknown names add nothing.
std::uint32_t GetMask(std::initializer_list<std::string_view> names);

}  // namespace Physics::Layers
