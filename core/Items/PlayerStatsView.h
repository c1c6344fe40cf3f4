#pragma once
// The hero's summary stats (base stats plus every worn item) and the levels of the three books.
#include "core/Player/Player.h"
#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class PlayerStatsView : public View {
public:
    virtual void UpdateView(Player& player);

    JSON_FIELDS(_attackDamage, _attackSpeed, _attackRange, _critChance, _critMultipler, _dodgeChance, _armor, _health,
                _healthRegen, _fireValue, _airValue, _earthValue)

protected:
    // The nine stat labels from the summary stats.
    void ShowSummaryStats(const Player& player);

    UI::LayoutMember<UI::Label> _attackDamage;
    UI::LayoutMember<UI::Label> _attackSpeed;
    UI::LayoutMember<UI::Label> _attackRange;
    UI::LayoutMember<UI::Label> _critChance;
    UI::LayoutMember<UI::Label> _critMultipler;
    UI::LayoutMember<UI::Label> _dodgeChance;
    UI::LayoutMember<UI::Label> _armor;
    UI::LayoutMember<UI::Label> _health;
    UI::LayoutMember<UI::Label> _healthRegen;
    // The book levels; the item panel has none.
    UI::ComponentRef<UI::Label> _fireValue;
    UI::ComponentRef<UI::Label> _airValue;
    UI::ComponentRef<UI::Label> _earthValue;
};

}  // namespace Tidewell::Meta
