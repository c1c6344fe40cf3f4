// One frame of 10,000 running float tweens (default ease, yoyo loops for ever): the tween manager's
// step. Peers: the same with a sine ease, and 10,000 node moves, which add the transform setter and
// the target check on a live node.
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Count = 10000;
constexpr double Frame = 1.0 / 60;

void StepTenThousandFloatTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    Tween::TweenManager tweens(runtime);
    // Sized once and never grown: the getters and setters keep references to its elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(Count);
    for (int i = 0; i < Count; ++i) {
        float& value = values[static_cast<std::size_t>(i)];
        // Durations run from 0.5 s (i = 0) to 1.4999 s (i = 9999), about 30 to 90 frames, so the
        // tweens don't all turn round in the same frame.
        Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1, 0.5 + i * 1e-4)
            .SetLoops(-1, Tween::LoopType::Yoyo);
    }
    // Steps the manager directly, not through the runtime, so the rest of an engine frame isn't
    // timed. Endless loops keep all 10,000 tweens running, which the item count below relies on.
    for (auto _ : state) tweens.Step(Frame, Frame);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTenThousandFloatTweens)->Unit(benchmark::kMicrosecond);

// Set up like the float benchmark but for the ease, so the gap between the two is the price of the
// sine curve.
void StepTenThousandSineTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    Tween::TweenManager tweens(runtime);
    std::vector<float> values(Count);
    for (int i = 0; i < Count; ++i) {
        float& value = values[static_cast<std::size_t>(i)];
        Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1, 0.5 + i * 1e-4)
            .SetEase(Tween::Ease::InOutSine)
            .SetLoops(-1, Tween::LoopType::Yoyo);
    }
    for (auto _ : state) tweens.Step(Frame, Frame);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTenThousandSineTweens)->Unit(benchmark::kMicrosecond);

void StepTenThousandNodeMoves(benchmark::State& state) {
    Engine::Runtime runtime;
    Tween::TweenManager tweens(runtime);
    Engine::Scene& scene = runtime.Scenes().PersistentScene();
    for (int i = 0; i < Count; ++i) {
        Engine::Node& node = scene.CreateNode("Chip");
        // Same spread of durations as the float tweens, so the per-item rates can be compared. The
        // target is a node in the runtime's persistent scene, so each step writes through the node
        // and not into a plain float.
        Tween::MoveLocal(node, {10, 5, 0}, 0.5 + i * 1e-4).SetLoops(-1, Tween::LoopType::Yoyo);
    }
    for (auto _ : state) tweens.Step(Frame, Frame);
    // One item is one tween advanced by one frame.
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTenThousandNodeMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
