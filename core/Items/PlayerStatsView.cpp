/*
 * Turns a player's state into label text: the bought upgrades of the three books and the nine
 * summary stats. UpdateView writes the books and then calls ShowSummaryStats, which a derived view
 * can use alone. Book labels may be unset and are then skipped, while the stat labels are written
 * without a check and must be present.
 */
#include "core/Items/PlayerStatsView.h"

#include <string>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerStatsView> registration;

// Ten points a bought upgrade.
std::string BookLevel(BattleMagicBook& book) {
    // Counts of 2, 0 and 1 make 3 and the text "30"; a book without properties reads "0".
    int upgrades = 0;
    for (const StatFloatProperty* property : book.GetProperties()) upgrades += property->UpgradesCount;
    return std::to_string(upgrades * 10);
}

void Show(const UI::ComponentRef<UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void PlayerStatsView::UpdateView(Player& player) {
    Show(_fireValue, BookLevel(player.FireBookStats));
    Show(_airValue, BookLevel(player.AirBookStats));
    Show(_earthValue, BookLevel(player.EarthBookStats));
    ShowSummaryStats(player);
}

void PlayerStatsView::ShowSummaryStats(const Player& player) {
    const PlayerStats stats = player.GetSummaryPlayerStats();
    _attackDamage->SetText(stats.AttackDamage.ToString());
    _attackSpeed->SetText(stats.AttackSpeed.ToString());
    _attackRange->SetText(stats.AttackRange.ToString());
    _critChance->SetText(stats.CritChance.ToString());
    _critMultipler->SetText(stats.CritMultipler.ToString());
    _dodgeChance->SetText(stats.DodgeChance.ToString());
    _armor->SetText(stats.Armor.ToString());
    _health->SetText(stats.Health.ToString());
    _healthRegen->SetText(stats.HpRegen.ToString());
}

}  // namespace Tidewell::Meta
