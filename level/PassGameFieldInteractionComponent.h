#pragma once
// A pointer filter for an interface element that a tutorial step lets touches through: while active, a touch
// over a collider of the "GameField" physics layer passes to what lies beneath; elsewhere, or while inactive,
// the element takes it as usual. The board's collider lies on that layer; without a board the element takes
// every touch.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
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
    // Looked up again once the camera it found is gone.
    mutable Engine::Ref<Render::Camera> _cachedCamera;
    std::uint32_t _layerMask = 0;
};

}  // namespace Tidewell::Game
