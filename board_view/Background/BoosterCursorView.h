#pragma once
// The tool that follows the pointer while a booster is armed: a hammer (Police), a racket (Bomb) or a glove
// (Joker), shown on arming and hidden on disarming. It tracks the pointer every frame, shown or not.
#include <memory>
#include <string>

#include "core/Game/BoosterType.h"
#include "core/Views/View.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Game {

class BoosterCursorView : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(Inject::Optional<Engine::Resources> resources) { _resources = std::move(resources); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void OnBoosterActivation(BoosterType boosterType);
    void OnBoosterDeactivate(BoosterType obj);
    // The skeleton resource of the booster's tool; throws std::out_of_range naming "boosterType" for any other
    // value.
    const std::string& GetBoosterSkeletonDataAsset(BoosterType boosterType) const;
    Skeleton::SkeletonAnimation* Tool() const { return _skeletonAnimation; }

    JSON_FIELDS(_gloveSkeletonDataAsset, _racketSkeletonDataAsset, _hummerSkeletonDataAsset, _animationBody)

protected:
    void Update() override;

private:
    std::shared_ptr<Engine::Resources> _resources;
    std::string _gloveSkeletonDataAsset;
    std::string _racketSkeletonDataAsset;
    std::string _hummerSkeletonDataAsset;
    UI::LayoutMember<Engine::Node> _animationBody;
    Skeleton::SkeletonAnimation* _skeletonAnimation = nullptr;
};

}  // namespace Tidewell::Game
