#pragma once
// On a camera's node: the pointer reaches the colliders of that camera's scene under it (triggers included), on
// the layers of the event mask. The hit is the collider's node; its pointer handlers hear the touch.
#include <cstdint>

#include "platform/physics/Types.h"
#include "platform/ui/WorldRaycaster.h"

namespace Physics {

class Physics2DRaycaster final : public UI::WorldRaycaster {
public:
    std::uint32_t EventMask() const { return _eventMask; }
    void SetEventMask(std::uint32_t mask) { _eventMask = mask; }

    void Raycast(Render::Vector2 screen, std::vector<UI::RaycastResult>& hits) const override;

    template <class V>
    void Fields(V& v) {
        v("eventMask", _eventMask);
    }

private:
    std::uint32_t _eventMask = AllLayers;
};

}  // namespace Physics
