#pragma once
// An oil floor: a skeleton that idles now and then (once, then again after 2 to 12 seconds each time it
// completes; a trapped oil loops its idle) and whose cell joins the board's oil outline while it lives. Its
// removal plays the goal sound and, unless the cell is a lock trap, one of three destroy animations over the
// pieces before the view goes and calls back; a trapped oil goes at once, in the same call.
// Settings (layout data): _oilRegular, _oilTrap (skeleton resource names).
#include "board/Elements/Pieces/Oil.h"
#include "board_view/Floors/BaseFloorView.h"
#include "platform/engine/Connection.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <array>
#include <string>

namespace Tidewell::Game {

class OilView : public BaseFloorView {
public:
    using Factory = ViewFactory<OilView>;
    static constexpr const char* DestroySoundId = "oil_goal";
    static constexpr const char* IdleAnimationName = "idle";
    const std::array<std::string, 3> DestroyAnimationNames{"destroy", "destroy2", "destroy3"};

    JSON_FIELDS(_oilRegular, _oilTrap)

    void Initialize(const Oil& oil, bool hasIdle);
    void StartAnimation();
    void RemoveElement(Action onComplete) override;
    void Dispose() override;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    int Layer() const override;
    void SetLayer(int layer) override;

    Skeleton::SkeletonAnimation* MainSkeleton() const { return _skeleton; }
    bool HasTrap() const { return _hasTrap; }

protected:
    void Awake() override;

private:
    void Unregister();

    std::string _oilRegular = "Skeletons/Board/Oil";
    std::string _oilTrap = "Skeletons/Board/OilTrap";
    Skeleton::SkeletonAnimation* _skeleton = nullptr;
    bool _hasTrap = false;
    bool _hasIdle = false;
    Engine::Connection _restart;
};

}  // namespace Tidewell::Game
