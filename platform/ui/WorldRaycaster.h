#pragma once
// Lets the pointer reach objects of the world (not the interface): each enabled one adds what lies under a screen
// point to the event system's hits. World hits sort as drawn on the "Default" layer at order WorldHitOrder: every
// interface canvas of a later layer ("UI") is above them, and a canvas that overrides its sorting to "Default"
// below that order (a backdrop) lies under them. Among world hits the deeper camera's are on top.
#include "platform/engine/Component.h"
#include "platform/render/Vector2.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace UI {

class WorldRaycaster : public Engine::Component {
public:
    static constexpr int WorldHitOrder = -1;

    // The enabled ones on active nodes.
    static std::vector<WorldRaycaster*> All();

    virtual void Raycast(Render::Vector2 screen, std::vector<RaycastResult>& hits) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace UI
