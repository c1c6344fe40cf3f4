#pragma once
// Clips the node's descendants to its rect (the rect's bounds on screen): they draw only inside it
// and the pointer reaches them only there. A scroll view's viewport carries one. The node's own
// graphics are not clipped.
#include "platform/engine/Component.h"

namespace UI {

class RectMask : public Engine::Component {
public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace UI
