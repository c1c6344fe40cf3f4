#pragma once
// A pointer filter for an interface element that a tutorial step lets touches through: while active, a touch
// over a collider of the "GameField" physics layer passes to what lies beneath; elsewhere, or while inactive,
// the element takes it as usual. The 2D physics world comes with the battle's bodies; until then nothing lies
// on that layer and the element takes every touch.
#include "platform/engine/Component.h"
#include "platform/render/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace Render {
class Camera;
}

namespace Tidewell::Game {

class PassGameFieldInteractionComponent : public Engine::Component, public UI::IRaycastFilter {
public:
    static constexpr const char* GameFieldLayerName = "GameField";

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    bool IsRaycastLocationValid(Render::Vector2 screenPoint, const Render::Camera* camera) const override;

protected:
    void Awake() override;

private:
    // Whether a collider of the field's layer lies under the world point.
    bool HitsGameField(Render::Vector2 screenPoint) const;

    bool _active = false;
    mutable const Render::Camera* _cachedCamera = nullptr;
    int _layerMask = 0;
};

}  // namespace Tidewell::Game
