/*
 * Moves a bubble along its path with a tween and winds it up on landing: the event is raised, the
 * handlers are dropped, and the bubble goes to its pool or is destroyed. A new Emit, a return to
 * the pool and destruction each kill the running sequence first.
 */
#include "game_ui/Panels/PointBubbleView.h"

#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<PointBubbleView> registration;
constexpr int PathResolution = 10;
}  // namespace

void PointBubbleView::OnDestroy() { _sequence.Kill(); }

void PointBubbleView::Emit(const std::array<Engine::Vector3, 3>& waypoints, float scale, float duration) {
    Engine::Node& node = GetNode();
    node.SetLocalScale({scale, scale, scale});
    _sequence.Kill();
    _sequence = Tween::NewSequence();
    _sequence.SetTarget(node);
    Engine::Ref<PointBubbleView> self(this);
    _sequence
        .Append(Tween::Path(node, std::vector<Engine::Vector3>(waypoints.begin(), waypoints.end()), duration,
                            PathResolution)
                    .SetEase(Tween::Ease::Linear))
        .OnComplete([self] {
            PointBubbleView* bubble = self.Get();
            if (bubble == nullptr) return;
            bubble->OnBubbleComplete.Raise();
            // A handler may have destroyed the bubble while the event was raised, so the reference
            // is tested again before its members are touched.
            if (!self) return;
            bubble->OnBubbleComplete.Clear();
            bubble->_handlers.Clear();
            // A bubble that was not taken from a pool has no _pool and is destroyed instead.
            if (IViewPool<PointBubbleView>* pool = bubble->_pool) {
                pool->Despawn(*bubble);
            } else {
                Engine::Destroy(bubble->GetNode());
            }
        });
}

// Drops the handlers and the scale of the last flight, so the bubble's next user does not inherit
// them.
void PointBubbleView::OnReturnedToPool() {
    _pool = nullptr;
    _sequence.Kill();
    StopAllRoutines();
    OnBubbleComplete.Clear();
    _handlers.Clear();
    GetNode().SetLocalScale(Engine::Vector3::One());
}

}  // namespace Tidewell::Game
