/*
 * Drives the counter label, its sound and the add button for HardCurrencyPanelViewMediator, which
 * decides the figures. Initialize must come first, since it connects the label's updates to the
 * sound and the button's clicks to AddButtonClicked. Later figures are either set at once or
 * counted towards, and flights are handed the coin icon as their target.
 */
#include "commerce/Panels/HardCurrencyPanelView.h"

#include "commerce/Store/WorldUnits.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<HardCurrencyPanelView> registration;
}  // namespace

TimeLock& HardCurrencyPanelView::ChangeSoundLock() {
    static TimeLock lock(0.15f);
    return lock;
}

// Dropping the old connections first lets a repeated call rebind without doubling sounds or
// clicks. On the first call the label is set before the sound is connected, so the opening figure
// is silent.
void HardCurrencyPanelView::Initialize(int hardCurrency) {
    _hardCurrencyLabel->SetValue(hardCurrency);
    _labelUpdated.Disconnect();
    _labelUpdated = _hardCurrencyLabel->LabelUpdated.Add([this] { PlayChangeSound(); });
    _addClick.Disconnect();
    if (_addButtonView) _addClick = _addButtonView->OnClick().AddListener([this] { AddButtonClicked.Raise(); });
}

void HardCurrencyPanelView::PlayChangeSound() {
    // The player is tested first, so a panel without audio never uses up the lock shared with the
    // others.
    if (_audioPlayer && ChangeSoundLock().Signal()) _audioPlayer->Play(ChangeSoundId, false, false);
}

void HardCurrencyPanelView::UpdateHardCurrency(int hardCurrency, bool force) {
    if (force) {
        _hardCurrencyLabel->SetValue(hardCurrency);
        return;
    }
    _hardCurrencyLabel->UpdateGradually(hardCurrency, 0, 0, 0.1f, 0, 1);
}

void HardCurrencyPanelView::CollectBonus(BaseFlyBonusView& view, std::function<void()> onComplete) {
    view.GetNode().SetParent(GetNode().Parent(), true);
    // The icon is dereferenced without a test, so the layout must supply it; the add button and
    // start position may be absent.
    view.StartFly(&*_currencyIcon, {}, std::move(onComplete));
}

void HardCurrencyPanelView::DisableAddButton() {
    if (_addButtonObject) _addButtonObject->SetActive(false);
}

void HardCurrencyPanelView::EnableAddButton() {
    if (_addButtonObject) _addButtonObject->SetActive(true);
}

Engine::Vector3 HardCurrencyPanelView::GetFlyCoinsStartPosition() const {
    // Without a configured start point the coins start above the panel's own node.
    const Engine::Node& point = _coinChainStartPosition ? *_coinChainStartPosition : GetNode();
    // The interface's y axis points up.
    return point.WorldPosition() + Engine::Vector3{0, WorldUnits::UnitAt(point), 0};
}

}  // namespace Tidewell::Purchasing
