#pragma once
// The permanent upgrades of one school: a row per upgradable stat with its value and its price in hard
// currency. Buying takes the price cut to a whole number (the row shows it rounded), raises the stat for
// good and saves the profile; a price above the player's coins is ignored. The physical damage row carries
// the tag "DamageUpgradeButton" for the tutorials; a row's help button opens the stat's description,
// except during a tutorial. Opened with other options than UpgradePlayerWindowOptions it throws.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "core/Windows/Window.h"
#include "core/Windows/WindowSignals.h"
#include "level/Hud/UpgradePanelButton.h"
#include "lobby/Hero/UpgradePlayerWindowOptions.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Meta {

class UpgradePlayerWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/UpgradePlayerWindow";
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                  std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                  std::shared_ptr<Tidewell::ViewState> viewState, Inject::Optional<UI::LayoutLoader> layouts) {
        _player = std::move(player);
        _pushWindowSignal = std::move(pushWindowSignal);
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
        _hardCurrencyUpdateSignal = std::move(hardCurrencyUpdateSignal);
        ViewState = std::move(viewState);
        _layouts = std::move(layouts);
    }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<UpgradePlayerWindow&>(*this));
    }

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void OnUpgradeClick(Game::UpgradePanelButton& button, StatFloatProperty& property);
    void OnInfoButtonClick(const StatFloatProperty& property);

    JSON_FIELDS_DERIVED(Window, _upgradeButton, _buttonsParent)

    std::shared_ptr<Tidewell::ViewState> ViewState;

private:
    void ShowRow(Game::UpgradePanelButton& button, const StatFloatProperty& property);

    std::shared_ptr<Player> _player;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<UI::LayoutLoader> _layouts;

    UI::LayoutMember<Game::UpgradePanelButton> _upgradeButton;
    UI::LayoutMember<Engine::Node> _buttonsParent;

    MagicSchool _school = MagicSchool::Phisycal;
    Engine::ConnectionSet _rowEvents;
};

}  // namespace Tidewell::Meta
