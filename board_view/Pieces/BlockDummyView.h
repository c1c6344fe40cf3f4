#pragma once
// One barrier piece of a block: a bar skeleton stretching across the cell, placed by its direction and
// whether the block itself is the cell behind it (`near`). Its removal retracts the bar toward the block
// by (level − 1) × 0.75 while the bar plays "action"; nearer pieces draw above farther ones. Not pooled.
// Template: _barrier names the skeleton's node, _barrierTransform the node that moves (the skeleton's
// node when none is named), the six data names the bars by direction.
#include "board_view/BaseElementView.h"
#include "core/Views/ViewFactory.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class BlockDummy;

class BlockDummyView : public BaseElementView {
public:
    using Factory = ViewFactory<BlockDummyView>;

    static constexpr const char* DestroyAnimationName = "action";
    static constexpr const char* DestroySoundId = "barrier_goal";

    void Initialize(const BlockDummy& blockDummy, bool near, int level);
    void Redirect(ElementDirection direction) override;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;
    void RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) override;

    Skeleton::SkeletonAnimation* Barrier() const { return _skeleton.Get(); }
    Engine::Node* BarrierTransform() const;
    int Level() const { return _level; }
    bool Near() const { return _near; }

    JSON_FIELDS_DERIVED(BaseElementView, _barrier, _barrierTransform, _barrierHorizontal, _barrierHorizontalNear,
                        _barrierUp, _barrierUpNear, _barrierDown, _barrierDownNear)

protected:
    void Awake() override;

private:
    Engine::Routine RetractionRoutine(std::uint64_t id, Action onComplete);

    UI::ComponentRef<Engine::Node> _barrier;
    UI::ComponentRef<Engine::Node> _barrierTransform;
    std::string _barrierHorizontal;
    std::string _barrierHorizontalNear;
    std::string _barrierUp;
    std::string _barrierUpNear;
    std::string _barrierDown;
    std::string _barrierDownNear;
    Engine::Ref<Skeleton::SkeletonAnimation> _skeleton;
    bool _near = false;
    int _level = 1;
    ElementDirection _direction = ElementDirection::Down;
};

}  // namespace Tidewell::Game
