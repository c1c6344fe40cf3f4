#pragma once
// The distortion an effect's picture can carry. When enabled it gives the mesh renderer of its object a new
// material of the shader "Effects/DistortNormal" (see platform/render/DistortNormal.h); every frame it sets
// that renderer's sorting layer and order, puts the material back if the renderer holds another one, and
// sets the material's "_MainTex", "_Intensity", "_Color" and "_Threshold" from its own values, so a change to
// them shows in the next frame. The renderers are looked up on the object when first needed: add the mesh
// renderer before this component. Its values are template settings.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

#include <memory>

namespace Tidewell::Game {

class ShockwaveEffect : public Engine::Component {
public:
    void Initialize();

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    Render::Color GetColor() const { return _color; }
    void SetColor(Render::Color color) { _color = color; }
    float NormalThreshold() const { return _normalThreshold; }
    void SetNormalThreshold(float threshold) { _normalThreshold = threshold; }
    const std::shared_ptr<Render::Texture>& NormalMap() const { return _normalMap; }
    void SetNormalMap(std::shared_ptr<Render::Texture> normalMap) { _normalMap = std::move(normalMap); }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int OrderInLayer() const { return _orderInLayer; }
    void SetOrderInLayer(int order) { _orderInLayer = order; }

    // The material it made; null until it was enabled on an object with a mesh renderer.
    const std::shared_ptr<Render::Material>& GetMaterial() const { return _material; }
    Render::MeshRenderer* GetMeshRenderer();
    Render::SpriteRenderer* GetSpriteRenderer();

protected:
    void OnEnable() override { Initialize(); }
    void Update() override;

private:
    Engine::Ref<Render::MeshRenderer> _meshRenderer;
    Engine::Ref<Render::SpriteRenderer> _spriteRenderer;
    float _intensity = 3;
    Render::Color _color = Render::Color::White();
    float _normalThreshold = 0;
    std::shared_ptr<Render::Texture> _normalMap;
    std::shared_ptr<Render::Material> _material;
    int _sortingLayer = Render::SortingLayers::DefaultId;
    int _orderInLayer = 0;
};

}  // namespace Tidewell::Game
