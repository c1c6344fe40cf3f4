#pragma once
// The board level's toolbar: while the moves panel turns a leftover move into points, it streams small pooled
// bubbles along a curve between two markers of its own, with a wave where the stream leaves and another where
// it arrives. Each emit starts its own stream, with its own bubble count; a stop ends every stream at its next
// test, which comes before each wait, so the bubble after a wait still flies.
// Template: _leftoverMovesOutWave and _leftoverMovesInWave (the nodes the waves' skeletons are made on, from
// _waveSkeleton), _bubbleEmitPosition and _bubbleFinishPosition (markers, children of the toolbar), and
// _worldUnit: the interface units of one world unit of the board's camera, by which the curve's offsets scale.
#include <array>
#include <memory>
#include <string>

#include "core/Views/View.h"
#include "game_ui/Panels/PointBubbleView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Game {

class ToolbarView : public View, public Inject::Injectable<ToolbarView> {
public:
    static constexpr float BubbleDuration = 0.2f;
    static constexpr float BubbleDelay = 0.025f;
    static constexpr float BubbleMinScale = 0.35f;
    static constexpr float BubbleMaxScale = 1.25f;
    static constexpr const char* WaveAnimationName = "action";
    static constexpr std::size_t BubbleSiblingIndex = 2;

    INJECT_METHOD(Inject::Optional<PointBubbleView::Factory> bubbles, Inject::Optional<Engine::Resources> resources) {
        _bubbles = std::move(bubbles);
        _resources = std::move(resources);
    }
    void SetDependencies(std::shared_ptr<PointBubbleView::Factory> bubbles,
                         std::shared_ptr<Engine::Resources> resources) {
        _bubbles = std::move(bubbles);
        _resources = std::move(resources);
    }

    void AccureMovesScore();
    void StopAccuringMovesScore();

    bool ShouldEmitBubbles() const { return _shouldEmitBubbles; }
    Skeleton::SkeletonAnimation* OutWave() const { return _outWave.Get(); }
    Skeleton::SkeletonAnimation* InWave() const { return _inWave.Get(); }

    // The curve of a bubble from `start` to `finish` (world points) for the draws a and b (the target's offset),
    // v (the bend): target, control point leaving, control point arriving.
    static std::array<Engine::Vector3, 3> Waypoints(Engine::Vector3 start, Engine::Vector3 finish, float a, float b,
                                                    float v, float unit);

    JSON_FIELDS(_leftoverMovesOutWave, _leftoverMovesInWave, _waveSkeleton, _bubbleEmitPosition, _bubbleFinishPosition,
                _worldUnit)

protected:
    void Awake() override;

private:
    Engine::Routine Stream();
    void EmitBubble(int index);

    UI::ComponentRef<Engine::Node> _leftoverMovesOutWave;
    UI::ComponentRef<Engine::Node> _leftoverMovesInWave;
    std::string _waveSkeleton;
    UI::LayoutMember<Engine::Node> _bubbleEmitPosition;
    UI::LayoutMember<Engine::Node> _bubbleFinishPosition;
    float _worldUnit = 1;

    std::shared_ptr<PointBubbleView::Factory> _bubbles;
    std::shared_ptr<Engine::Resources> _resources;
    Engine::Ref<Skeleton::SkeletonAnimation> _outWave;
    Engine::Ref<Skeleton::SkeletonAnimation> _inWave;
    bool _shouldEmitBubbles = false;
};

}  // namespace Tidewell::Game
