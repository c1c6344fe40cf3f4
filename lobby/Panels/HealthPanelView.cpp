/*
 * Displays the lives figures its caller passes in and stores none of them, so a change shows only
 * after another call. Initialize connects the add button and then runs UpdateHealth, which in turn
 * refreshes the percentage and the icon.
 */
#include "lobby/Panels/HealthPanelView.h"

#include <cmath>
#include <string>

#include "core/Localization/T.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<HealthPanelView> registration;
}  // namespace

void HealthPanelView::Initialize(float health, float maxHealth, int repairTimeout, int infinityLivesTime) {
    // Dropping the old listener first means a repeated Initialize still raises the event once per
    // press.
    _addClick.Disconnect();
    _addClick = _addButtonView->OnClick().AddListener([this] { AddButtonClicked.Raise(); });
    UpdateHealth(health, maxHealth, repairTimeout, infinityLivesTime);
    // Overrides what UpdateHealth just set, so the order matters: 3 lives of 5 hide the button
    // here, as 3 is not below 2.5, while a later UpdateHealth shows it.
    _addButtonView->GetNode().SetActive(health < maxHealth * 0.5f);
}

void HealthPanelView::UpdateHealth(float health, float maxHealth, int repairTimeout, int infinityLivesTime) {
    // While unlimited lives run, the button keeps its last state.
    if (infinityLivesTime < 1) _addButtonView->GetNode().SetActive(health < maxHealth);
    _tooltipLabel->SetText(repairTimeout < 1
                               ? Localization::T::GetString("You don't need to refill energy now.\nIt's time to play!")
                               : Localization::T::GetString("Restoring energy"));
    UpdateHealthTimeLabel(health, maxHealth, repairTimeout, infinityLivesTime);
}

void HealthPanelView::UpdateHealthTimeLabel(float health, float maxHealth, int repairTimeout, int infinityLivesTime) {
    (void)repairTimeout;
    _infinityIcon->SetActive(infinityLivesTime > 0);
    // A maximum of 0 would divide by zero: the gauge then reads empty.
    const double percent = maxHealth > 0 ? static_cast<double>(health) / maxHealth * 100.0 : 0.0;
    // Rounds to the nearest whole percent without a cap: 2 of 3 reads 67%, 6 of 5 reads 120%.
    _healthTimeLabel->SetText(std::to_string(static_cast<long long>(std::llround(percent))) + "%");
}

void HealthPanelView::CollectBonus(Purchasing::BaseFlyBonusView& view, std::function<void()> onComplete) {
    view.GetNode().SetParent(GetNode().Parent(), true);
    view.StartFly(&*_normalHealthIcon, {}, std::move(onComplete));
}

// Only a gain is heard; a loss passes silently.
void HealthPanelView::PlayLiveChangeSound(bool isUpHealth) {
    if (isUpHealth && _audioPlayer) _audioPlayer->Play(LiveAppearSoundId, false, false);
}

}  // namespace Tidewell::Meta
