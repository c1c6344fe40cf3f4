#pragma once
// The lobby's bottom buttons, one per screen: a press raises ButtonClick with the button's screen, and
// the button of the screen asked for last is marked ("Active" on its animator). The region map's button
// carries a steering wheel, a skeleton that turns ("idle", looped) while the region map is asked for and
// rests in its set-up pose otherwise; it does not turn before the first request.
// Settings (layout data): _buttons (records of Button, Animator, Screen, ActiveAtStart), _steeringWheel
// (the wheel's node) and _steeringWheelSkeleton (its skeleton resource).
#include <memory>
#include <string>
#include <vector>

#include "core/Views/View.h"
#include "lobby/Screens/DownButton.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Meta {

class DownButtonsView : public View, public Inject::IInjectable {
public:
    static constexpr const char* AnimationActive = "Active";
    static constexpr const char* AnimationActiveAtStart = "IsDefaultActive";
    static constexpr float SteeringCooldown = 4;
    static constexpr const char* SteeringAnimation = "idle";

    INJECT_METHOD(Inject::Optional<Engine::Resources> resources) { _resources = std::move(resources); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    Engine::Event<MovePanelScreen> ButtonClick;

    // Marks the first button of the screen and unmarks every other one.
    void AnimateButton(MovePanelScreen screen);
    void StartSteeringAnimation();
    void StopSteeringAnimation();

    const std::vector<DownButton>& Buttons() const { return _buttons; }
    // Null until the wheel's skeleton is loaded.
    Skeleton::SkeletonGraphic* SteeringWheel() const { return _wheel; }

    JSON_FIELDS(_buttons, _steeringWheel, _steeringWheelSkeleton)

protected:
    void Awake() override;
    void Start() override { LoadSteeringWheel(); }

private:
    void LoadSteeringWheel();

    std::vector<DownButton> _buttons;
    UI::LayoutMember<Engine::Node> _steeringWheel;
    std::string _steeringWheelSkeleton;
    std::shared_ptr<Engine::Resources> _resources;
    Skeleton::SkeletonGraphic* _wheel = nullptr;
    Engine::ConnectionSet _clicks;
};

}  // namespace Tidewell::Meta
