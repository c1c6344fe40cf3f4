#pragma once
// The joker's wake: a vertical strip of quads cut from a sprite, built once per joker initialisation,
// whose vertices wave sideways and whose transparency follows the joker's speed (opaque at the joker's
// end at full speed, fading to nothing at the far end; at half speed only the nearer half shows).
// Needs a mesh renderer on its node (added when missing). Template: _shader, _defaultMeshSize (vertex
// count, four per quad), _defaultAlpha.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/json/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tidewell::Game {

class JokerTrailView : public Engine::Component {
public:
    void DrawSprite(const Render::SpritePtr& sprite, Render::Rect screenRect, Render::Rect sourceRect, int layer);
    void UpdateMesh();
    void Reset() { _offset = 0; }
    void UpdateMovement(float velocity, float maxVelocity);

    // White with alpha round(clamp(velocityRatio − v, 0, 1) × 255), halves to even.
    static std::uint8_t AlphaByte(float v, float velocityRatio);
    static Render::Color UpdateColor(float v, float velocityRatio);
    Render::Vector2 UpdateVertex(std::size_t index, float v) const;

    int Offset() const { return _offset; }
    Render::MeshRenderer* Renderer() const { return _renderer.Get(); }
    const std::vector<Render::Vector2>& Vertices() const { return _vertices; }
    const std::vector<Render::Vector2>& Uvs() const { return _uv; }
    const std::vector<int>& Triangles() const { return _triangles; }

    JSON_FIELDS(_shader, _defaultMeshSize, _defaultAlpha)

protected:
    void Awake() override;

private:
    void Prepare();

    std::string _shader;
    int _defaultMeshSize = 64;
    float _defaultAlpha = 1;

    bool _materialInstalled = false;
    Engine::Ref<Render::MeshRenderer> _renderer;
    int _offset = 0;
    std::vector<Render::Vector2> _vertices;
    std::vector<Render::Vector2> _uv;
    std::vector<int> _triangles;
};

}  // namespace Tidewell::Game
