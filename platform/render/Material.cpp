/*
 * Stores properties in a list searched linearly by name, with Set replacing an existing entry so a
 * name occurs once. The typed getters share Find and then ask the variant for their own kind,
 * falling back to a default.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace Render {

void Material::Set(std::string_view name, Value value) {
    auto found = std::find_if(_properties.begin(), _properties.end(),
                              [name](const Property& property) { return property.name == name; });
    // The new value may be of another kind: after SetFloat then SetColor on one name, GetFloat
    // reads 0.
    if (found != _properties.end()) found->value = std::move(value);
    else _properties.push_back({std::string(name), std::move(value)});
}

const Material::Value* Material::Find(std::string_view name) const {
    auto found = std::find_if(_properties.begin(), _properties.end(),
                              [name](const Property& property) { return property.name == name; });
    // Points into the list, so a later Set that adds a property can invalidate it.
    return found != _properties.end() ? &found->value : nullptr;
}

float Material::GetFloat(std::string_view name) const {
    const Value* value = Find(name);
    const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
    return number != nullptr ? *number : 0.0f;
}

Color Material::GetColor(std::string_view name) const {
    const Value* value = Find(name);
    const Color* color = value != nullptr ? std::get_if<Color>(value) : nullptr;
    return color != nullptr ? *color : Color::Clear();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Value* value = Find(name);
    const auto* texture = value != nullptr ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
    return texture != nullptr ? *texture : nullptr;
}

}  // namespace Render
