#pragma once
// What a renderer draws its mesh with: a shader, by name, and the values of that shader's properties, by
// name. A renderer that knows the shader draws with it (see DistortNormal); any other shader leaves the mesh
// drawn as it would be without a material.
//     auto material = std::make_shared<Render::Material>("Effects/DistortNormal");
//     material->SetFloat("_Intensity", 3);
//     meshRenderer.SetSharedMaterial(material);
// A property that was never set, or was set as another kind, reads as 0, clear or null.
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Render {

class Material {
public:
    explicit Material(std::string shaderName) : _shaderName(std::move(shaderName)) {}

    const std::string& ShaderName() const { return _shaderName; }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

private:
    using Value = std::variant<float, Color, std::shared_ptr<Texture>>;
    struct Property {
        std::string name;
        Value value;
    };

    void Set(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;

    std::string _shaderName;
    // A shader has a handful of properties: a list beats a map.
    std::vector<Property> _properties;
};

}  // namespace Render
