/*
 * Separates what is drawn from what is decided. The window owns the layout's elements and knows
 * nothing of the store's signals; it reports clicks as events and takes the product as an
 * argument. The mediator holds the player, the game and the signals, and drives the window through
 * its public methods.
 */
#pragma once
// The repeat window with a store offer: the goals, the offer's currency, unlimited lives and boosters, and
// its price on a buy button whose purchase starts the level again. Nothing in the game opens it yet.
#include <memory>
#include <span>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "commerce/PurchaseManager.h"
#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "commerce/StoreSignals.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "game_ui/Windows/RepeatLevelWindow.h"
#include "game_ui/Windows/RepeatLevelWindowOptions.h"

namespace Tidewell::Game {

// Initialize must run before InitializeByMediator: the first hides all reward entries, the second
// shows those the offer has.
class AdvencedRepeatLevelWindow : public RepeatLevelWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/AdvencedRepeatLevelWindow";

    // Raised by the buy button's click listener; the mediator subscribes to it in OnRegister.
    Engine::Event<> BuyButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void ShowDifficult() override;
    // The mediator switches the button off while a purchase is under way and when the offer has no
    // product, and on again after a failed purchase.
    void SetBuyButtonActive(bool active) { _buyButton->SetInteractable(active); }
    using RepeatLevelWindow::InitializeByMediator;
    // The goals, then one entry per payout of the offer (currency, unlimited lives, each booster) and its price.
    void InitializeByMediator(std::span<const std::shared_ptr<ITask>> tasks,
                              const std::shared_ptr<Purchasing::StoreProduct>& offerProduct);

    // The difficult sprites that ShowDifficult puts on the buy button are not listed here, as they
    // are inherited.
    JSON_FIELDS_DERIVED(RepeatLevelWindow, _buyButton, _priceLabel, _boosterRewardView, _hardCurRewardView,
                        _livesRewardView, _boostersGrid, _submitNormalSprite, _submitNormalPushSprite)

private:
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Label> _priceLabel;
    // Serves only as the template for copies and stays hidden itself, even for an offer with a
    // single booster.
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _livesRewardView;
    // Parent of the booster copies.
    UI::LayoutMember<Engine::Node> _boostersGrid;
    // Used by ShowDifficult alone, to give the submit button its normal look beside a difficult
    // buy button.
    UI::SpriteRef _submitNormalSprite;
    UI::SpriteRef _submitNormalPushSprite;
    Engine::Connection _buyClick;
};

// Sells the offer and starts the level again once it is bought; the lost-connection window replaces it when
// the store is not ready.
class AdvencedRepeatLevelWindowMediator
    : public Mediator<AdvencedRepeatLevelWindow, AdvencedRepeatLevelWindowMediator> {
public:
    // The purchase manager is the only optional dependency and is tested before each use. The
    // others are used without a test, so they must be there before OnRegister runs.
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<Game> game,
                  std::shared_ptr<SwitchToGameSignal> switchToGameSignal,
                  Inject::Optional<Purchasing::PurchaseManager> purchaseManager,
                  std::shared_ptr<Purchasing::BuyStoreProductSignal> buyStoreProductSignal,
                  std::shared_ptr<StoreProductBoughtSuccessSignal> boughtSuccessSignal,
                  std::shared_ptr<StoreProductBoughtFailureSignal> boughtFailureSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                  std::shared_ptr<SwitchToLobbySignal> switchToLobbySignal) {
        _player = std::move(player);
        _game = std::move(game);
        _switchToGameSignal = std::move(switchToGameSignal);
        _purchaseManager = std::move(purchaseManager);
        _buyStoreProductSignal = std::move(buyStoreProductSignal);
        _boughtSuccessSignal = std::move(boughtSuccessSignal);
        _boughtFailureSignal = std::move(boughtFailureSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
        _switchToLobbySignal = std::move(switchToLobbySignal);
    }

protected:
    void OnRegister() override;

private:
    // Read from the window's options on each call; empty when they are of another type.
    std::string ProductID() const;
    void OnBuyButtonClicked();
    // Shared by the start button and a completed purchase, so both pass the same health test.
    void OnStartLevel();
    void OnReject();

    std::shared_ptr<Player> _player;
    std::shared_ptr<Game> _game;
    std::shared_ptr<SwitchToGameSignal> _switchToGameSignal;
    // May be null; a buy click then opens the lost-connection window.
    std::shared_ptr<Purchasing::PurchaseManager> _purchaseManager;
    std::shared_ptr<Purchasing::BuyStoreProductSignal> _buyStoreProductSignal;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _boughtSuccessSignal;
    std::shared_ptr<StoreProductBoughtFailureSignal> _boughtFailureSignal;
    // Opens the health store as well as the lost-connection window.
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<SwitchToLobbySignal> _switchToLobbySignal;
};

}  // namespace Tidewell::Game
