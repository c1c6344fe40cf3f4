/*
 * Runs a timed stream of bubbles between two markers. AccureMovesScore sets a flag and starts a
 * routine that emits a bubble after each short wait while the flag holds; StopAccuringMovesScore
 * only clears the flag. Each bubble gets random draws that shape its curve, and the first two also
 * trigger the waves made in Awake.
 */
#include "game_ui/Panels/ToolbarView.h"

#include "board_view/Pieces/PieceArt.h"
#include "core/Random/LooksRandom.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<ToolbarView> registration;

constexpr float TargetSpread = 0.25f;
constexpr float MinBend = 0.65f;
constexpr float MaxBend = 1.35f;

Engine::Ref<Skeleton::SkeletonAnimation> WaveOn(Engine::Node* node, const Engine::Resources* resources,
                                                const std::string& skeleton) {
    if (node == nullptr) return {};
    auto& wave = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(resources, skeleton));
    wave.SetSortingLayerName("UI");
    return Engine::Ref<Skeleton::SkeletonAnimation>(&wave);
}
}  // namespace

void ToolbarView::Awake() {
    _outWave = WaveOn(_leftoverMovesOutWave.Get(), _resources.get(), _waveSkeleton);
    _inWave = WaveOn(_leftoverMovesInWave.Get(), _resources.get(), _waveSkeleton);
}

// With a and b 0, v 1 and unit 100, a flight from (0, 0) to (1000, 0) gets the target (1000, 0)
// and the control points (-250, -50) and (1050, -50): it swings back and down before crossing.
std::array<Engine::Vector3, 3> ToolbarView::Waypoints(Engine::Vector3 start, Engine::Vector3 finish, float a, float b,
                                                      float v, float unit) {
    const Engine::Vector3 t{finish.x + a * unit, finish.y + b * unit, 0};
    const Engine::Vector3 s{start.x, start.y, 0};
    const Engine::Vector3 c2{t.x + 0.5f * v * unit, t.y - 0.5f * v * unit, 0};
    const Engine::Vector3 c1{s.x - 2.5f * v * unit, s.y - 0.5f * v * unit, 0};
    return {t, c1, c2};
}

void ToolbarView::AccureMovesScore() {
    // Set before the routine starts, since Stream tests the flag before its first wait.
    _shouldEmitBubbles = true;
    StartRoutine(Stream());
}

void ToolbarView::StopAccuringMovesScore() { _shouldEmitBubbles = false; }

Engine::Routine ToolbarView::Stream() {
    int index = 0;
    while (_shouldEmitBubbles) {
        co_await Engine::WaitSeconds{BubbleDelay};
        EmitBubble(index++);
    }
}

void ToolbarView::EmitBubble(int index) {
    if (_bubbles == nullptr) return;
    Engine::Node& emitAt = *_bubbleEmitPosition.Get();
    LooksRandom& random = LooksRandom::Shared();
    const float a = random.Range(-TargetSpread, TargetSpread);
    const float b = random.Range(-TargetSpread, TargetSpread);
    const float v = random.Range(MinBend, MaxBend);
    const std::array<Engine::Vector3, 3> waypoints =
        Waypoints(emitAt.WorldPosition(), _bubbleFinishPosition.Get()->WorldPosition(), a, b, v, _worldUnit);
    const float scale = random.Range(BubbleMinScale, BubbleMaxScale);

    PointBubbleView& bubble = _bubbles->Create();
    Engine::Node& node = bubble.GetNode();
    // The parent comes first: the marker's local position fits the bubble only while both share
    // the toolbar as parent.
    node.SetParent(&GetNode(), true);
    node.SetSiblingIndex(BubbleSiblingIndex);
    node.SetLocalPosition(emitAt.LocalPosition());
    // The second bubble plays the arrival wave when it completes, so a stream of one bubble has
    // none.
    if (index == 0) {
        PieceArt::PlayOnce(_outWave.Get(), WaveAnimationName);
    } else if (index == 1) {
        Engine::Ref<Skeleton::SkeletonAnimation> inWave = _inWave;
        bubble.WhenComplete([inWave] { PieceArt::PlayOnce(inWave.Get(), WaveAnimationName); });
    }
    bubble.Emit(waypoints, scale, BubbleDuration);
}

}  // namespace Tidewell::Game
