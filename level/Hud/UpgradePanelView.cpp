/*
 * Shows one of four stat lists at a time and sells battle upgrades from it. Initialize keeps
 * pointers to the caller's records, wires the tabs and opens the hero's tab. Each tab method goes
 * through ShowTab, which drops the old rows and copies a new row for each stat. A buy click pays
 * from the game's essence, upgrades the stat and rewrites that one row; a help click opens a
 * window with the stat's description.
 */
#include "level/Hud/UpgradePanelView.h"

#include "game_ui/SpellInfoWindow.h"
#include "game_ui/SpellInfoWindowOptions.h"
#include "level/Battle/BattleNumbers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<UpgradePanelView> registration;

void Show(UI::Image& image, const UI::SpriteRef& sprite) {
    if (!sprite.Empty()) image.SetSprite(sprite.Get());
}
}  // namespace

void UpgradePanelView::Initialize(PlayerStats& playersStats, FireBookStats& fireBookStats,
                                  EarthBookStats& earthBookStats, AirBookStats& airBookStats,
                                  MagicSchool battleSchool) {
    // Addresses are kept, not copies, so an upgrade bought here changes the caller's record
    // directly.
    _playersStats = &playersStats;
    _fireBookStats = &fireBookStats;
    _earthBookStats = &earthBookStats;
    _airBookStats = &airBookStats;
    Show(*_backGround, _physicBackground);
    // A school other than these three leaves the passive picture as it is.
    if (battleSchool == MagicSchool::Fire) Show(*_passiveView, _firePassive);
    if (battleSchool == MagicSchool::Earth) Show(*_passiveView, _earthPassive);
    if (battleSchool == MagicSchool::Air) Show(*_passiveView, _airPassive);
    // Cleared first, or a second Initialize would leave two listeners on each tab and build the
    // rows twice per click.
    _tabClicks.Clear();
    _tabClicks.Add(_playerStatsButton->OnClick().AddListener([this] { SetPlayerStatsView(); }));
    _tabClicks.Add(_fireBookStatsButton->OnClick().AddListener([this] { SetFireBookStatsView(); }));
    _tabClicks.Add(_earthBookStatsButton->OnClick().AddListener([this] { SetEarthBookStatsView(); }));
    _tabClicks.Add(_airBookStatsButton->OnClick().AddListener([this] { SetAirBookStatsView(); }));
    SetPlayerStatsView();
}

void UpgradePanelView::SetPlayerStatsView() {
    if (_playersStats) ShowTab(MagicSchool::Phisycal, _physicBackground, _playersStats->GetProperties());
}

void UpgradePanelView::SetFireBookStatsView() {
    if (_fireBookStats) ShowTab(MagicSchool::Fire, _fireBackground, _fireBookStats->GetProperties());
}

void UpgradePanelView::SetEarthBookStatsView() {
    if (_earthBookStats) ShowTab(MagicSchool::Earth, _earthBackground, _earthBookStats->GetProperties());
}

void UpgradePanelView::SetAirBookStatsView() {
    if (_airBookStats) ShowTab(MagicSchool::Air, _airBackground, _airBookStats->GetProperties());
}

void UpgradePanelView::ShowTab(MagicSchool school, const UI::SpriteRef& background,
                               std::vector<StatFloatProperty*> stats) {
    // Set before the rows are built: their style is taken from it here and again after each
    // purchase.
    _currentBook = school;
    Show(*_backGround, background);
    // The connections to the old rows are dropped before the rows themselves are destroyed.
    _rowEvents.Clear();
    _buttonsParent->DestroyChildren();
    // The loader is an optional injection. Without it the tab stays empty, as the old rows are
    // already gone.
    if (_layouts == nullptr) {
        Engine::Log::Error("UpgradePanelView cannot copy its row template");
        return;
    }
    for (StatFloatProperty* stat : stats) {
        UI::LayoutResult made = _layouts->Copy(_upgradePanelButtonTemplate->GetNode(), &*_buttonsParent);
        auto* row = made.RootComponent<UpgradePanelButton>();
        if (row == nullptr) continue;  // logged by the loader
        // Switched on explicitly, whatever state the template is in.
        made.Root()->SetActive(true);
        row->Initialize(_audioPlayer);
        // The stats are matched by address, not by name, so GetProperties must return pointers to
        // the record's own members.
        if (school == MagicSchool::Phisycal && _playersStats != nullptr) {
            // The battle tutorials find these two rows by their tags.
            if (stat == &_playersStats->AttackDamage) made.Root()->SetTag("DamageUpgradeButton");
            if (stat == &_playersStats->Health) made.Root()->SetTag("HealthUpgradeButton");
        }
        // The listener tests this reference before it touches the row. The stat is a bare pointer
        // into the caller's record, which must outlive the rows.
        Engine::Ref<UpgradePanelButton> rowRef(*row);
        _rowEvents.Add(row->OnButtonClick.Add([this, rowRef, stat] {
            if (rowRef) OnUpgradeClick(*rowRef, *stat);
        }));
        _rowEvents.Add(row->OnInfoButtonClick.Add([this, stat] { OnInfoButtonClick(*stat); }));
        row->UpdateInfo(stat->Name, stat->ToString(), BattleNumbers::Whole(stat->GetBattleUpgradePrice()), _currentBook,
                        false);
    }
}

void UpgradePanelView::OnUpgradeClick(UpgradePanelButton& button, StatFloatProperty& property) {
    const float price = property.GetBattleUpgradePrice();
    // Having exactly the price is enough: 12 essence against a price of 12 buys and leaves 0.
    if (price > _game->EssentionCurrency) return;
    _game->EssentionCurrency -= price;
    property.BattleUpgrade();
    button.UpdateInfo(property.Name, property.ToString(), BattleNumbers::Whole(property.GetBattleUpgradePrice()),
                      _currentBook, false);
}

void UpgradePanelView::OnInfoButtonClick(const StatFloatProperty& property) {
    if (ViewState->TutorialInProgress) return;
    auto options = std::make_shared<SpellInfoWindowOptions>();
    options->Description = property.Description;
    _pushWindowSignal->Fire(WindowType<SpellInfoWindow>(), options);
}

}  // namespace Tidewell::Game
