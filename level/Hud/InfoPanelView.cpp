/*
 * Draws the hero's numbers by polling and the wave's numbers on demand. Start takes the address of
 * the battle stats and opens the gate for Update, which then compares a snapshot of the values
 * each frame and rewrites the labels only on a difference. OnWaweStart works apart from that gate
 * and restarts the wave slider.
 */
#include "level/Hud/InfoPanelView.h"

#include "core/Localization/T.h"
#include "level/Battle/BattleNumbers.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<InfoPanelView> registration;
}  // namespace

void InfoPanelView::Start() {
    if (!_game) return;  // never injected: nothing to show
    _playerStats = &_game->BattlePlayerStats;
    _isInit = true;
}

void InfoPanelView::Update() {
    if (_isInit) DrawPlayerInfo();
}

// Needs the stats pointer that Start sets, which is why Update checks _isInit first.
void InfoPanelView::DrawPlayerInfo() {
    const bool equip = _game->EquipPlayerStats && _game->EquipPlayerStats->AttackDamage.Value > 0;
    PlayerShown shown;
    shown.attack = _playerStats->AttackDamage.Value;
    shown.attackPercent = _playerStats->AttackDamage.IsPercentValue;
    shown.equipAttack = equip;
    // Without an equipment bonus these two fields keep their defaults, so they cannot make two
    // snapshots differ.
    if (equip) {
        shown.equipAttackValue = _game->EquipPlayerStats->AttackDamage.Value;
        shown.equipAttackPercent = _game->EquipPlayerStats->AttackDamage.IsPercentValue;
    }
    shown.regen = _game->SummaryHpRegen();
    shown.health = _game->CurrentHealth;
    shown.summaryHealth = _game->SummaryHealth();
    // The optional is empty at first and equals no snapshot, so the first frame always draws. Full
    // values are compared, not the shortened texts, so health going from 80.4 to 80.2 still moves
    // the bar.
    if (_playerShown == shown) return;
    _playerShown = shown;

    std::string attack = _playerStats->AttackDamage.ToString();
    if (equip) attack += " + " + _game->EquipPlayerStats->AttackDamage.ToString();
    _playerAttack->SetText(attack);
    _playerRegen->SetText(BattleNumbers::TwoDecimals(shown.regen) + "/s");
    const float summary = shown.summaryHealth;
    _playerHealth->SetText(BattleNumbers::Truncated(_game->CurrentHealth) + "/" + BattleNumbers::Truncated(summary));
    // A hero without health has an empty bar, not 0/0.
    _healthSlider->SetValue(summary > 0 ? BattleNumbers::Fraction(_game->CurrentHealth, summary) : 0.0f);
}

void InfoPanelView::OnWaweStart(const WaweOptions& options) {
    // Stops the previous wave's tween first; otherwise two tweens would write to the same slider.
    _waweTween.Kill();
    _waweSlider->SetValue(0);
    // The tween's lambdas hold this reference rather than the view, and test it on each use in
    // case the slider is gone.
    Engine::Ref<UI::Slider> slider(*_waweSlider);
    // Fills linearly from 0 to 1 over the wave's time, so a 20 second wave stands at 0.25 after 5
    // seconds. A time of zero or less becomes a duration of 0.
    _waweTween = Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
                           [slider](float value) {
                               if (slider) slider->SetValue(value);
                           },
                           1.0f, options.WaweTime > 0 ? options.WaweTime : 0.0)
                     .SetEase(Tween::Ease::Linear)
                     .SetTarget(*_waweSlider);
    _wawe->SetText(Localization::T::GetString("Wave: ") + std::to_string(options.WaweNumber));
    _enemyAttack->SetText(BattleNumbers::UpToTwoDecimals(options.EnemyDamage));
    _enemyHealth->SetText(BattleNumbers::UpToTwoDecimals(options.EnemyHealth));
}

}  // namespace Tidewell::Game
