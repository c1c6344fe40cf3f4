#pragma once
// Lets the pointer reach the graphics of the canvas on its node. Without an enabled one on a root
// canvas its whole tree ignores the pointer; a nested canvas without one is reached through its
// parent's, and one with a disabled raycaster is not reached at all.
#include "platform/engine/Component.h"

namespace UI {

class GraphicRaycaster : public Engine::Component {
public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace UI
