/*
 * Keeps an amount, a lock and a selection for one booster slot and redraws the nodes from them.
 * Each change goes through UpdateConfiguration, which derives the visible state from the three
 * fields, so a new method that changes one must call it too. The amount's text is written
 * separately by WriteAmount.
 */
#include "game_ui/LaunchLevelWindowBoosterButtonView.h"

#include <string>

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LaunchLevelWindowBoosterButtonView> registration;
}  // namespace

void LaunchLevelWindowBoosterButtonView::Initialize(int amount, bool locked, bool preselected) {
    _amount = amount;
    _locked = locked;
    _selected = preselected;
    _mainClick = _mainButton->OnClick().AddListener([this] { OnMainButtonClicked(); });
    WriteAmount();
    UpdateConfiguration();
}

void LaunchLevelWindowBoosterButtonView::UpdateBoostersAmount(int amount) {
    _amount = amount;
    WriteAmount();
    // A new amount resets the player's choice: anything above zero selects the slot, zero clears
    // it.
    _selected = amount > 0;
    UpdateConfiguration();
}

void LaunchLevelWindowBoosterButtonView::SetSelected(bool selected) {
    _selected = selected;
    UpdateConfiguration();
}

void LaunchLevelWindowBoosterButtonView::OnMainButtonClicked() {
    // An empty slot asks for a purchase and leaves the selection as it was.
    if (_amount < 1) {
        PurchaseRequested.Raise();
        return;
    }
    _selected = !_selected;
    UpdateConfiguration();
}

void LaunchLevelWindowBoosterButtonView::WriteAmount() {
    _amountLabel->SetText(std::to_string(_amount));
    _lockedAmountLabel->SetText(std::to_string(_amount));
}

void LaunchLevelWindowBoosterButtonView::UpdateConfiguration() {
    _lockedSprite->SetActive(_locked);
    _mainButton->GetNode().SetActive(!_locked);
    Engine::Node* addIcon = nullptr;
    if (_locked) {
        _lockedAmountLabel->GetNode().SetActive(_amount > 0);
        addIcon = &*_lockedAddIcon;
    } else {
        _selectButton->SetActive(!_selected);
        _unselectButton->SetActive(_selected);
        _amountLabel->GetNode().SetActive(_amount > 0);
        addIcon = &*_addIcon;
    }
    // With 3 in stock the count shows and the icon is hidden; with 0 it is the other way round.
    addIcon->SetActive(_amount == 0);
}

}  // namespace Tidewell::Game
