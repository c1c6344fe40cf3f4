#pragma once
// One bubble of the toolbar's leftover-moves stream: it flies one cubic Bézier segment in the world to its
// target, then raises OnBubbleComplete (once) and goes back to its pool.
#include <array>
#include <functional>

#include "board_view/ViewPool.h"
#include "core/Views/View.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Tidewell::Game {

class PointBubbleView : public View {
public:
    class Factory : public ViewPool<PointBubbleView> {
    public:
        using ViewPool<PointBubbleView>::ViewPool;
        PointBubbleView& Create() { return Spawn(); }
    };

    Engine::Event<> OnBubbleComplete;
    // A handler the bubble keeps until it lands.
    void WhenComplete(std::function<void()> handler) { _handlers.Add(OnBubbleComplete.Add(std::move(handler))); }

    // Waypoints: the target, the control point leaving the bubble's position, the one arriving.
    void Emit(const std::array<Engine::Vector3, 3>& waypoints, float scale, float duration);

    void OnTakenFromPool(IViewPool<PointBubbleView>& pool) { _pool = &pool; }
    void OnReturnedToPool();

protected:
    void OnDestroy() override;

private:
    IViewPool<PointBubbleView>* _pool = nullptr;
    Engine::ConnectionSet _handlers;
    Tween::Sequence _sequence;
};

}  // namespace Tidewell::Game
