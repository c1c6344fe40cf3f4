#pragma once
// Runs the layout controllers (layout groups, fitters, and any component that is an
// ILayoutController and registers here) of a subtree: sizes bottom-up, horizontally then
// vertically; rects top-down, horizontally then vertically. Canvases do it each frame; call
// ForceRebuildLayoutImmediate to see the result at once (a list just filled, before reading sizes).
#include <cstddef>

namespace Engine {
class Component;
}

namespace UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    // Controllers enter while enabled (ILayoutController components call these in OnEnable and
    // OnDisable).
    static void Register(Engine::Component& controller);
    static void Unregister(Engine::Component& controller);
    static std::size_t RegisteredCount();
};

}  // namespace UI
