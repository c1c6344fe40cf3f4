/*
 * Initialize builds the material and Update copies the component's fields into it, both reaching
 * the mesh renderer through a cached lookup.
 */
#include "level/Effects/ShockwaveEffect.h"

#include "platform/render/DistortNormal.h"

#include <string>

namespace Tidewell::Game {

Render::MeshRenderer* ShockwaveEffect::GetMeshRenderer() {
    // A lookup that found nothing is repeated on the next call, so a renderer added later is still
    // picked up.
    if (!_meshRenderer) _meshRenderer = GetComponent<Render::MeshRenderer>();
    return _meshRenderer.Get();
}

Render::SpriteRenderer* ShockwaveEffect::GetSpriteRenderer() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<Render::SpriteRenderer>();
    return _spriteRenderer.Get();
}

void ShockwaveEffect::Initialize() {
    Render::MeshRenderer* mesh = GetMeshRenderer();
    if (mesh == nullptr) return;
    // Enabling the component again makes a fresh material in place of the earlier one.
    _material = std::make_shared<Render::Material>(std::string(Render::DistortNormal::ShaderName));
    mesh->SetSharedMaterial(_material);
}

void ShockwaveEffect::Update() {
    Render::MeshRenderer* mesh = GetMeshRenderer();
    if (mesh != nullptr) {
        mesh->SetSortingLayerId(_sortingLayer);
        mesh->SetSortingOrder(_orderInLayer);
    }
    // Sorting is applied before this check, so it works without a material, which a renderer added
    // after enabling lacks until the next Initialize.
    if (!_material) return;
    if (mesh != nullptr && mesh->SharedMaterial() != _material) mesh->SetSharedMaterial(_material);
    _material->SetTexture(Render::DistortNormal::MainTexProperty, _normalMap);
    _material->SetFloat(Render::DistortNormal::IntensityProperty, _intensity);
    _material->SetColor(Render::DistortNormal::ColorProperty, _color);
    _material->SetFloat(Render::DistortNormal::ThresholdProperty, _normalThreshold);
}

}  // namespace Tidewell::Game
