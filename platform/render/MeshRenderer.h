#pragma once
// Draws a Mesh through its node's world transform, with an optional texture and a colour that
// multiplies the vertex colours (a material's tint and alpha). A shared material whose shader the
// renderer knows draws the mesh with that shader instead ("Effects/DistortNormal": DistortNormal.h, the
// colour multiplying its "_Color"); with any other, or none, the mesh draws as above.
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Texture.h"

#include <memory>

namespace Render {

class MeshRenderer : public RendererComponent {
public:
    Mesh& GetMesh() { return _mesh; }
    const Mesh& GetMesh() const { return _mesh; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Shared: a change to the material shows on every renderer that holds it.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Submit(DrawContext& context) override;

private:
    Mesh _mesh;
    std::shared_ptr<Texture> _texture;
    Color _color = Color::White();
    std::shared_ptr<Material> _material;
};

}  // namespace Render
