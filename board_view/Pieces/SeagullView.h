#pragma once
// A one-shot pooled effect: when a chip's mark is taken away a seagull plays "destroy" once at the chip's
// place and the view goes back to its pool. Template: _animation names the node its skeleton is made on,
// _skeleton the skeleton's data.
#include "board_view/Factories/PooledViewFactory.h"
#include "board_view/ViewPool.h"
#include "core/Views/View.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ComponentRef.h"

#include <memory>
#include <string>

namespace Tidewell::Game {

class SeagullView : public View, public Inject::Injectable<SeagullView> {
public:
    using Factory = PooledViewFactory<SeagullView>;

    static constexpr const char* DestroyAnimationName = "destroy";
    static constexpr int Order = 1999;

    INJECT_METHOD(Inject::Optional<Engine::Resources> resources) { _resources = std::move(resources); }
    void SetResources(std::shared_ptr<Engine::Resources> resources) { _resources = std::move(resources); }

    void Inititalize();
    void Emit(Engine::Vector3 targetPosition);

    void OnTakenFromPool(IViewPool<SeagullView>& pool) { _pool = &pool; }
    void OnReturnedToPool();

    Skeleton::SkeletonAnimation* Animation() const { return _skeletonAnimation.Get(); }

    JSON_FIELDS(_animation, _skeleton)

protected:
    void Awake() override;

private:
    Engine::Routine EmitRoutine(Engine::Vector3 targetPosition);

    UI::ComponentRef<Engine::Node> _animation;
    std::string _skeleton;
    std::shared_ptr<Engine::Resources> _resources;
    Engine::Ref<Skeleton::SkeletonAnimation> _skeletonAnimation;
    IViewPool<SeagullView>* _pool = nullptr;
};

}  // namespace Tidewell::Game
