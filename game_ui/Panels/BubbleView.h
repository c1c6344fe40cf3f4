#pragma once
// One bubble of the burst the moves panel sends to a launching cell: it flies along one cubic curve to the
// cell, then either rises a little more or shrinks away, and goes back to its pool. OnBubbleComplete is
// raised as the flight begins: the panel hangs the launch's continuation on the burst's last bubble.
#include <functional>
#include <vector>

#include "board_view/ViewPool.h"
#include "core/Views/View.h"
#include "game_ui/Panels/LayoutPool.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class BubbleView : public View {
public:
    using Factory = LayoutPool<BubbleView>;

    static constexpr double RiseSeconds = 0.175;
    static constexpr double ShrinkSeconds = 0.05;

    Engine::Event<> OnBubbleComplete;

    // waypoints: the end point, the control point leaving the start, the one arriving (world space).
    void Emit(const std::vector<Engine::Vector3>& waypoints, float scale, float duration, int colorIndex,
              bool extraLife);

    // A handler of OnBubbleComplete held by the bubble until it goes back to its pool.
    void AddBubbleCompleteHandler(std::function<void()> handler) {
        _handlers.push_back(OnBubbleComplete.Add(std::move(handler)));
    }

    void OnTakenFromPool(IViewPool<BubbleView>& pool) { _pool = &pool; }
    void OnReturnedToPool();

    JSON_FIELDS(_bubble, Bubbles)

    UI::ComponentRef<UI::Image> _bubble;
    std::vector<UI::SpriteRef> Bubbles;  // by colour index 0 to 6

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Finish();

    IViewPool<BubbleView>* _pool = nullptr;
    Tween::Handle _sequence;
    std::vector<Engine::Connection> _handlers;
};

}  // namespace Tidewell::Game
