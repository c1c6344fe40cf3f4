#pragma once
// The view of a water cell: the water body's skeleton, looping "idle" when the level plays idles, and
// its waves skeleton on boards with animations. A piece stopped against the water makes it play "action".
// Template: _skeletonAnimation and _skeletonWavesAnimation name the nodes the skeletons are made on,
// _water and _waves their data.
#include "board/Slot.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ComponentRef.h"

#include <memory>
#include <string>

namespace Tidewell::Game {

class ObstacleView : public View, public Inject::Injectable<ObstacleView> {
public:
    using Factory = ViewFactory<ObstacleView>;
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* ActionAnimationName = "action";
    static constexpr int WavesOrder = 300;

    INJECT_METHOD(Inject::Optional<Engine::Resources> resources) { _resources = std::move(resources); }
    void SetResources(std::shared_ptr<Engine::Resources> resources) { _resources = std::move(resources); }

    void Initialize(const Slot& slot, bool hasWaves, bool hasIdle);
    void Bump();

    Skeleton::SkeletonAnimation* Water() const { return _renderer.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _rendererWaves.Get(); }

    JSON_FIELDS(_skeletonAnimation, _skeletonWavesAnimation, _water, _waves)

private:
    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    UI::ComponentRef<Engine::Node> _skeletonWavesAnimation;
    std::string _water = "Skeletons/Board/Water";
    std::string _waves = "Skeletons/Board/Waves";
    std::shared_ptr<Engine::Resources> _resources;
    Engine::Ref<Skeleton::SkeletonAnimation> _renderer;
    Engine::Ref<Skeleton::SkeletonAnimation> _rendererWaves;
    bool _hasWaves = false;
    bool _hasIdle = false;
};

}  // namespace Tidewell::Game
