/*
 * Flies a bubble along its path, adds a closing rise or shrink and hands it back to its pool, or
 * destroys its node when it has none. Completion of the sequence leads to Finish, which drops the
 * handlers before the despawn so that the next use starts without them. Handlers must be added
 * before Emit, because Emit itself raises the event.
 */
#include "game_ui/Panels/BubbleView.h"

#include "core/Random/LooksRandom.h"
#include "game_ui/Panels/BoardSpace.h"
#include "platform/engine/Node.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BubbleView> registration;
}  // namespace

void BubbleView::Emit(const std::vector<Engine::Vector3>& waypoints, float scale, float duration, int colorIndex,
                      bool extraLife) {
    Engine::Node& node = GetNode();
    node.SetLocalScale({scale, scale, scale});
    // An index outside the list keeps the sprite the bubble already has.
    if (_bubble && colorIndex >= 0 && colorIndex < static_cast<int>(Bubbles.size()))
        _bubble->SetSprite(Bubbles[static_cast<std::size_t>(colorIndex)].Get());
    _sequence.Kill();
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::Path(node, waypoints, duration, 10));
    sequence.SetTarget(*this);
    OnBubbleComplete.Raise();
    if (extraLife && !waypoints.empty()) {
        // The rise is a board distance, carried onto the canvas.
        const float h = LooksRandom::Shared().Range(0.35f, 0.75f);
        // The end of the flight is the first waypoint, not the last. It goes to the board, gains
        // 0.35 to 0.75 in height there and comes back as a canvas height.
        const Engine::Vector3 end = BoardSpace::UiToBoard(node, waypoints[0]);
        const float y = BoardSpace::BoardToUi(node, end + Engine::Vector3{0, h, 0}).y;
        sequence.Append(Tween::MoveY(node, y, RiseSeconds));
    } else {
        sequence.Append(Tween::Scale(node, scale * 0.5f, ShrinkSeconds));
    }
    sequence.SetEase(Tween::Ease::Linear);
    Engine::Ref<BubbleView> self(this);
    sequence.OnComplete([self] {
        if (BubbleView* view = self.Get()) view->Finish();
    });
    _sequence = sequence;
}

void BubbleView::Finish() {
    OnBubbleComplete.Clear();
    _handlers.clear();
    if (_pool != nullptr) {
        _pool->Despawn(*this);
    } else {
        Engine::Destroy(GetNode());
    }
}

// The kill keeps an old flight from moving or finishing the bubble in its next use. The scale
// needs the reset because a shrink from 0.8 leaves it at 0.4.
void BubbleView::OnReturnedToPool() {
    _sequence.Kill();
    StopAllRoutines();
    GetNode().SetLocalScale(Engine::Vector3::One());
    _pool = nullptr;
}

}  // namespace Tidewell::Game
