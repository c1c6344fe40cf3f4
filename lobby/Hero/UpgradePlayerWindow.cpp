/*
 * Builds one row per stat of the chosen school by copying a template from the layout, and wires
 * each row to the stat it shows. The rows work on pointers to the player's own stats, so a
 * purchase changes the player directly and the row is then redrawn from the same stat.
 */
#include "lobby/Hero/UpgradePlayerWindow.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "game_ui/SpellInfoWindow.h"
#include "game_ui/SpellInfoWindowOptions.h"
#include "level/Battle/BattleNumbers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<UpgradePlayerWindow> registration;
}  // namespace

void UpgradePlayerWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    auto upgrade = OptionsAs<UpgradePlayerWindowOptions>();
    // Checked before the school is read and before a row is made, so wrong options leave the list
    // untouched.
    if (!upgrade) throw std::logic_error("UpgradePlayerWindow needs UpgradePlayerWindowOptions");
    _school = upgrade->SelectedSchool;

    std::vector<StatFloatProperty*> properties;
    switch (_school) {
        case MagicSchool::Phisycal:
            properties = _player->Stats.GetProperties();
            break;
        case MagicSchool::Fire:
            properties = _player->FireBookStats.GetProperties();
            break;
        case MagicSchool::Earth:
            properties = _player->EarthBookStats.GetProperties();
            break;
        case MagicSchool::Air:
            properties = _player->AirBookStats.GetProperties();
            break;
    }

    // Drops the handlers of an earlier call, which would otherwise stay connected beside the new
    // ones.
    _rowEvents.Clear();
    if (_layouts == nullptr) {
        Engine::Log::Error("UpgradePlayerWindow cannot copy its row template");
        return;
    }
    int rows = 0;
    for (StatFloatProperty* property : properties) {
        UI::LayoutResult made = _layouts->Copy(_upgradeButton->GetNode(), &*_buttonsParent);
        auto* row = made.RootComponent<Game::UpgradePanelButton>();
        if (row == nullptr) continue;  // logged by the loader
        // "Row1", "Row2", ... in list order, so a press can name one.
        made.Root()->SetName("Row" + std::to_string(++rows));
        // Switched on explicitly, so a row shows even if its template is kept inactive in the
        // layout.
        made.Root()->SetActive(true);
        row->Initialize(_audioPlayer);
        // The lobby tutorials point at this row by its tag.
        if (property == &_player->Stats.AttackDamage) made.Root()->SetTag("DamageUpgradeButton");
        // The handler holds a reference that can be tested, so a press arriving after the row is
        // gone does nothing.
        Engine::Ref<Game::UpgradePanelButton> rowRef(*row);
        _rowEvents.Add(row->OnButtonClick.Add([this, rowRef, property] {
            if (rowRef) OnUpgradeClick(*rowRef, *property);
        }));
        _rowEvents.Add(row->OnInfoButtonClick.Add([this, property] { OnInfoButtonClick(*property); }));
        ShowRow(*row, *property);
    }
}

void UpgradePlayerWindow::ShowRow(Game::UpgradePanelButton& button, const StatFloatProperty& property) {
    button.UpdateInfo(property.Name, property.ToString(), Game::BattleNumbers::Whole(property.GetUpgradePrice()),
                      _school, true);
}

void UpgradePlayerWindow::OnUpgradeClick(Game::UpgradePanelButton& button, StatFloatProperty& property) {
    // Read before Upgrade(), as the price may change with the stat. At 12.6, a player with 12
    // coins is refused, while one with 13 passes and pays 12, the cast cutting the fraction.
    const float price = property.GetUpgradePrice();
    // Written so that a price that is no number is refused as well.
    if (!(price <= static_cast<float>(_player->HardCurrency()))) return;
    _player->TakeHardCurrency(static_cast<int>(price));
    property.Upgrade();
    ShowRow(button, property);
    // Fired once both the coins and the stat have changed, so the two sides of the purchase are
    // saved together.
    _savePlayerProfileSignal->Fire();
    _hardCurrencyUpdateSignal->Fire(_player->HardCurrency());
}

void UpgradePlayerWindow::OnInfoButtonClick(const StatFloatProperty& property) {
    if (ViewState->TutorialInProgress) return;
    auto options = std::make_shared<Game::SpellInfoWindowOptions>();
    options->Description = property.Description;
    _pushWindowSignal->Fire(WindowType<Game::SpellInfoWindow>(), options);
}

}  // namespace Tidewell::Meta
