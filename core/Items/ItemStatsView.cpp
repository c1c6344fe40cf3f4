/*
 * Shows stats as text rows, each row being the parent node of its label. An equipment item fills
 * the labels directly and hides the rows it has no value for, while a player is passed on to
 * ShowSummaryStats.
 */
#include "core/Items/ItemStatsView.h"

#include <fmt/format.h>

#include <string>

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<ItemStatsView> registration;

// "#0.#": at most one decimal, a trailing zero dropped.
std::string OneDecimal(float value) {
    // 12.34 becomes "12.3", and 12 becomes "12.0" and then "12".
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

void ShowRow(UI::Label& label, float value) {
    label.SetText(OneDecimal(value));
    // The unrounded value decides: 0.04 reads "0" but its row stays visible. Setting both states
    // lets a reused view bring back a row hidden for an earlier item.
    if (Engine::Node* row = label.GetNode().Parent()) row->SetActive(value > 0);
}
}  // namespace

void ItemStatsView::UpdateView(Player& player) { ShowSummaryStats(player); }

void ItemStatsView::UpdateView(const EquipmentInventoryItem& item) {
    ShowRow(*_attackDamage, item.AttackDamage);
    ShowRow(*_attackSpeed, item.AttackSpeed);
    ShowRow(*_attackRange, item.AttackRange);
    ShowRow(*_critChance, item.CritChance);
    ShowRow(*_critMultipler, item.CritMultipler);
    ShowRow(*_dodgeChance, item.DodgeChance);
    ShowRow(*_armor, item.Armor);
    ShowRow(*_health, item.Health);
    ShowRow(*_healthRegen, item.HpRegen);
}

}  // namespace Tidewell::Meta
