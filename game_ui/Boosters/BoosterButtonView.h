/*
 * Holds the display half of a booster button and leaves the game's rules to the mediator: a press
 * is only raised as ToggleButtonClicked. Node references come from the layout, signals and
 * resources from injection, and the running state from Initialize, so the first two must be in
 * place before Initialize is called. After that the mediator passes in stock and moves, and Update
 * plays the count frame by frame.
 */
#pragma once
// One booster's button in a level: its stock (counted up one a second when boosters are added), a locked
// look while the booster is closed to the player, an infinity mark for the level's unlimited booster, a
// cancel look while it is armed, and a warning while few moves are left.
#include <functional>
#include <memory>
#include <string>

#include "board/GameSignals.h"
#include "core/Game/BoosterType.h"
#include "core/Views/View.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {
class BaseFlyBonusView;
}

namespace Tidewell::Game {

// Every injected part is optional and tested before use, so the button also runs where no signal
// is bound. Without resources an animation plays only if its node already carries a skeleton.
class BoosterButtonView : public View, public Inject::IInjectable {
public:
    // Both skeletons use this name: looped for the moves warning, played once for each counted
    // booster.
    static constexpr const char* AnimationName = "animation";
    // The highest number of moves left that starts the warning: 5 starts it, 6 does not.
    static constexpr int LowMoves = 5;

    // Raised by the main button, whose node is off while the booster is locked.
    Engine::Event<> ToggleButtonClicked;
    Engine::Event<> ToggleButtonDown;  // nothing raises or hears it yet

    INJECT_METHOD(Inject::Optional<GameFinishingSignal> gameFinishingSignal,
                  Inject::Optional<BoosterActivationSignal> boosterActivationSignal,
                  Inject::Optional<BoosterDeactivationSignal> boosterDeactivationSignal,
                  Inject::Optional<BoosterUsedSignal> boosterUsedSignal,
                  Inject::Optional<Engine::Resources> resources) {
        _gameFinishingSignal = std::move(gameFinishingSignal);
        _boosterActivationSignal = std::move(boosterActivationSignal);
        _boosterDeactivationSignal = std::move(boosterDeactivationSignal);
        _boosterUsedSignal = std::move(boosterUsedSignal);
        _resources = std::move(resources);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // With unlim false, the infinity mark and the amount holder stay as they are; nothing in this
    // class switches them back.
    void Initialize(int amount, bool locked, bool unlim);
    // Takes the new total, not the number added.
    void UpdateBoostersAmount(int amount);
    void UpdateMoves(int moves);
    void OnBoosterActivation(BoosterType type);
    void OnBoosterDeactivation(BoosterType type);
    void CollectBonus(Purchasing::BaseFlyBonusView& view, std::function<void()> onComplete);

    BoosterType Type() const { return _boosterType; }
    bool Locked() const { return _locked; }
    bool LowMovesAnimationPlays() const { return _isLowMovesAnimation; }
    bool CountingUp() const { return _incresaingPlay; }

    JSON_FIELDS(_mainButton, _lockedObject, _lockedGroup, _lockedLabel, _lockedAddIcon, _amountLabel, _addIcon,
                _amountHolder, _boosterPlusAnimation, _movesLowAnimation, _boosterPlusSkeleton, _movesLowSkeleton,
                _boosterType, _icon, _cancelIcon, _unlimIcon)

protected:
    void Update() override;
    // The handler captures this view, so it is cut before the view goes away.
    void OnDestroy() override { _finishing.Disconnect(); }

private:
    void UpdateView();
    void WriteAmount(int amount);
    void Step();
    void StopLowMoves();
    Skeleton::SkeletonGraphic* SkeletonOn(Engine::Node& node, const std::string& resource);

    Inject::Optional<GameFinishingSignal> _gameFinishingSignal;
    Inject::Optional<BoosterActivationSignal> _boosterActivationSignal;
    Inject::Optional<BoosterDeactivationSignal> _boosterDeactivationSignal;
    Inject::Optional<BoosterUsedSignal> _boosterUsedSignal;
    std::shared_ptr<Engine::Resources> _resources;

    UI::LayoutMember<UI::Button> _mainButton;
    UI::LayoutMember<Engine::Node> _lockedObject;
    UI::LayoutMember<UI::CanvasGroup> _lockedGroup;
    UI::LayoutMember<UI::Label> _lockedLabel;
    UI::LayoutMember<Engine::Node> _lockedAddIcon;
    UI::LayoutMember<UI::Label> _amountLabel;
    UI::LayoutMember<Engine::Node> _addIcon;
    UI::LayoutMember<Engine::Node> _amountHolder;
    // The nodes of the two skeletal animations and their skeleton resources.
    UI::LayoutMember<Engine::Node> _boosterPlusAnimation;
    UI::LayoutMember<Engine::Node> _movesLowAnimation;
    // An empty name means no skeleton is made for the node; one already on it is still used.
    std::string _boosterPlusSkeleton;
    std::string _movesLowSkeleton;
    // Filters the booster signals, while the mediator filters stock and flights by its own type,
    // so the two must name the same booster.
    BoosterType _boosterType = BoosterType::Police;
    UI::LayoutMember<Engine::Node> _icon;
    UI::LayoutMember<Engine::Node> _cancelIcon;
    UI::LayoutMember<Engine::Node> _unlimIcon;

    bool _locked = false;
    // The stock to end on, which runs ahead of the labels during a count.
    int _amount = 0;
    bool _incresaingPlay = false;
    // The number last written during a count; it climbs to _amount by one a step.
    int _currentValue = 0;
    float _interval = 1;
    // Seconds left until the next step; at zero or below the next Update takes it.
    float _currentInterval = 0;
    bool _isLowMovesAnimation = false;
    Engine::Connection _mainClick;
    Engine::Connection _finishing;
    Engine::ConnectionSet _boosterSignals;
};

}  // namespace Tidewell::Game
