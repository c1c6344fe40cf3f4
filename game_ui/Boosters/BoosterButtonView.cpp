/*
 * Shows one booster's state from calls made by its mediator and from signals the view subscribes
 * to itself. Initialize has to come first, as it sets the amount and lock that UpdateView reads
 * and connects the click. A raised stock is not written at once: UpdateBoostersAmount arms a count
 * that Update times and Step advances, while a lower or equal one is written directly.
 */
#include "game_ui/Boosters/BoosterButtonView.h"

#include "commerce/Fly/BaseFlyBonusView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoosterButtonView> registration;
}  // namespace

void BoosterButtonView::Initialize(int amount, bool locked, bool unlim) {
    _amount = amount;
    _locked = locked;
    _interval = 1;
    WriteAmount(amount);
    _isLowMovesAnimation = false;
    _mainClick = _mainButton->OnClick().AddListener([this] { ToggleButtonClicked.Raise(); });
    UpdateView();
    if (_gameFinishingSignal)
        _finishing = _gameFinishingSignal->Subscribe([this](bool, const std::function<void()>&) { StopLowMoves(); });
    // Dropping the earlier subscriptions first keeps a second Initialize from handling each signal
    // twice.
    _boosterSignals.Clear();
    if (_boosterActivationSignal)
        _boosterSignals.Add(_boosterActivationSignal->Subscribe([this](BoosterType t) { OnBoosterActivation(t); }));
    if (_boosterDeactivationSignal)
        _boosterSignals.Add(_boosterDeactivationSignal->Subscribe([this](BoosterType t) { OnBoosterDeactivation(t); }));
    // Using the booster ends the armed look just as cancelling does, because ApplyBoosterCommand
    // fires the used signal and not the deactivation one.
    if (_boosterUsedSignal)
        _boosterSignals.Add(_boosterUsedSignal->Subscribe([this](BoosterType t) { OnBoosterDeactivation(t); }));
    if (unlim) {
        _unlimIcon->SetActive(true);
        _amountHolder->SetActive(false);
    }
}

void BoosterButtonView::UpdateBoostersAmount(int amount) {
    if (amount > _amount) {
        _currentValue = _amount;
        _amount = amount;
        _incresaingPlay = true;
        _currentInterval = 0;  // the first step comes on the next frame
    } else {
        _amount = amount;
        _incresaingPlay = false;
        WriteAmount(amount);
    }
    // Visibility follows the new target, not the number on screen: going from 0 to 3 hides the add
    // icon at once, while the label still reads 0 until the first step.
    UpdateView();
}

void BoosterButtonView::UpdateMoves(int moves) {
    if (moves > LowMoves) return;
    if (moves == 0) {
        StopLowMoves();
        return;
    }
    if (_locked || _isLowMovesAnimation) return;
    // Set before the skeleton is looked up, so one that fails to load is not tried again on every
    // move.
    _isLowMovesAnimation = true;
    if (auto* animation = SkeletonOn(*_movesLowAnimation, _movesLowSkeleton)) {
        animation->State().SetAnimation(0, AnimationName, true);
        animation->Apply();
    }
}

void BoosterButtonView::StopLowMoves() {
    if (auto* animation = SkeletonOn(*_movesLowAnimation, _movesLowSkeleton)) {
        animation->State().ClearTrack(0);
        animation->SetToSetupPose();
    }
    _isLowMovesAnimation = false;
}

void BoosterButtonView::OnBoosterActivation(BoosterType type) {
    if (type != _boosterType) return;
    _icon->SetActive(false);
    _cancelIcon->SetActive(true);
}

void BoosterButtonView::OnBoosterDeactivation(BoosterType type) {
    if (type != _boosterType) return;
    _icon->SetActive(true);
    _cancelIcon->SetActive(false);
}

// The flying view is hung under the button's grandparent, or under nothing when the button has no
// parent.
void BoosterButtonView::CollectBonus(Purchasing::BaseFlyBonusView& view, std::function<void()> onComplete) {
    Engine::Node* parent = GetNode().Parent();
    view.GetNode().SetParent(parent != nullptr ? parent->Parent() : nullptr);
    view.StartFly(&GetNode(), {}, std::move(onComplete));
}

void BoosterButtonView::Update() {
    if (!_incresaingPlay) return;
    _currentInterval -= static_cast<float>(Engine::Time::DeltaTime());
    if (_currentInterval > 0) return;
    // Time past the interval is dropped, so a long frame still gives one step and numbers never
    // catch up in a burst.
    _currentInterval = _interval;
    Step();
}

// Counting from 2 to 4 takes three steps: two write 3 and 4 with a flash each, and the third finds
// the target reached and ends the count.
void BoosterButtonView::Step() {
    if (_currentValue < _amount) {
        ++_currentValue;
        WriteAmount(_currentValue);
        if (auto* flash = SkeletonOn(*_boosterPlusAnimation, _boosterPlusSkeleton)) {
            flash->State().ClearTracks();
            flash->State().SetAnimation(0, AnimationName, false);
            flash->Apply();
        }
        return;
    }
    _incresaingPlay = false;
    WriteAmount(_amount);
    if (_amount > 0) UpdateView();
}

// Both labels get the number, as UpdateView decides which of them is seen.
void BoosterButtonView::WriteAmount(int amount) {
    const std::string text = std::to_string(amount);
    _amountLabel->SetText(text);
    _lockedLabel->SetText(text);
}

void BoosterButtonView::UpdateView() {
    _mainButton->GetNode().SetActive(!_locked);
    _lockedObject->SetActive(_locked);
    Engine::Node* addIcon = nullptr;
    if (_locked) {
        _lockedGroup->SetAlpha(0.5f);
        _lockedLabel->GetNode().SetActive(_amount > 0);
        addIcon = &*_lockedAddIcon;
    } else {
        _amountLabel->GetNode().SetActive(_amount > 0);
        addIcon = &*_addIcon;
    }
    addIcon->SetActive(_amount == 0);
}

// Returns the skeleton already on the node or makes one from the resource. Null means no name, no
// resources or unreadable data, so callers test the result and go on without the animation.
Skeleton::SkeletonGraphic* BoosterButtonView::SkeletonOn(Engine::Node& node, const std::string& resource) {
    if (auto* found = node.GetComponent<Skeleton::SkeletonGraphic>()) return found;
    if (resource.empty() || !_resources) return nullptr;
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, resource);
    if (!data) return nullptr;  // logged by the reader
    auto& made = node.AddComponent<Skeleton::SkeletonGraphic>(data.Data);
    made.SetSortingLayerName("UI");
    made.SetShowCaption(false);
    return &made;
}

}  // namespace Tidewell::Game
