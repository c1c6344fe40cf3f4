/*
 * Joins a repeat-level window to a store purchase. The window shows the offer's payouts and raises
 * events for its buttons; the mediator looks up the product, answers those events and fires the
 * signals that buy, restart or leave. The purchase result comes back through two further signals:
 * success restarts the level, failure enables the buy button again.
 */
#include "game_ui/Windows/AdvencedRepeatLevelWindow.h"

#include <string>

#include "commerce/Store/HealthStoreWindow.h"
#include "core/Game/BoosterType.h"
#include "core/Windows/LostConnectionWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<AdvencedRepeatLevelWindow> registration;
const UI::ComponentRegistration<AdvencedRepeatLevelWindowMediator> mediatorRegistration;
}  // namespace

// Hides the reward entries before anything else, so that InitializeByMediator, which runs later,
// has only to show those it needs. The buy button just raises an event; the mediator decides what
// a click does.
void AdvencedRepeatLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    // Shown only for the payouts the offer has.
    _livesRewardView->GetNode().SetActive(false);
    _boosterRewardView->GetNode().SetActive(false);
    _hardCurRewardView->GetNode().SetActive(false);
    RepeatLevelWindow::Initialize(std::move(options));
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });
}

void AdvencedRepeatLevelWindow::InitializeByMediator(std::span<const std::shared_ptr<ITask>> tasks,
                                                     const std::shared_ptr<Purchasing::StoreProduct>& offerProduct) {
    RepeatLevelWindow::InitializeByMediator(tasks);
    if (!offerProduct) {
        _priceLabel->SetText("");
        return;
    }
    // Currency and lives each reuse their single entry, while every booster payout gets its own
    // copy in the grid. Payouts of 100 HardCurrency and two Boosters show the currency entry with
    // 100 and two copies. Other types are passed over.
    for (const Purchasing::StoreProductPayout& payout : offerProduct->Payouts()) {
        if (payout.Type == "HardCurrency") {
            _hardCurRewardView->GetNode().SetActive(true);
            _hardCurRewardView->Initialize(payout.Amount);
        } else if (payout.Type == "InfinityLives") {
            _livesRewardView->GetNode().SetActive(true);
            _livesRewardView->Initialize(payout.Amount);
        } else if (payout.Type == "Booster") {
            if (!_layouts) {
                Engine::Log::Error("AdvencedRepeatLevelWindow cannot copy its booster entry");
                continue;
            }
            const BoosterType type = ParseBoosterType(payout.Subtype);
            UI::LayoutResult made = _layouts->Copy(_boosterRewardView->GetNode(), &*_boostersGrid);
            if (auto* view = made.RootComponent<Purchasing::BoosterWithAmountRewardView>()) {
                // The copied template was hidden in Initialize, so the copy has to be switched on.
                made.Root()->SetActive(true);
                view->Initialize(type, payout.Amount);
            }
        }
    }
    _priceLabel->SetText(offerProduct->LocalizedPriceString().value_or(""));
}

void AdvencedRepeatLevelWindow::ShowDifficult() {
    // The base styling runs first so that the sprites set below are the last applied: the
    // difficult pair on the buy button, the normal pair on the submit button.
    LaunchLevelWindow::ShowDifficult();
    auto swap = [](UI::Button& button, const UI::SpriteRef& normal, const UI::SpriteRef& pressed) {
        // An empty normal sprite leaves the image as it is, but the sprite state is replaced in
        // any case and holds only the pressed sprite.
        if (UI::Image* image = button.GetImage(); image != nullptr && !normal.Empty()) image->SetSprite(normal.Get());
        UI::SpriteState state;
        state.pressedSprite = pressed;
        button.SetSpriteState(state);
    };
    swap(*_buyButton, _difficultSubmitSprite, _difficultSubmitPushSprite);
    swap(*_submitButton, _submitNormalSprite, _submitNormalPushSprite);
}

std::string AdvencedRepeatLevelWindowMediator::ProductID() const {
    auto options = View->OptionsAs<AdvencedRepeatLevelWindowOptions>();
    return options ? options->ProductID : std::string();
}

void AdvencedRepeatLevelWindowMediator::OnRegister() {
    _connections.Add(View->StartGameRequested.Add([this] { OnStartLevel(); }));
    _connections.Add(View->OnRejectButtonClick.Add([this] { OnReject(); }));
    _connections.Add(View->BuyButtonClicked.Add([this] { OnBuyButtonClicked(); }));
    // A missing purchase manager counts as a missing product: no payouts, an empty price and a
    // disabled buy button.
    auto product = _purchaseManager ? _purchaseManager->GetProductById(ProductID()) : nullptr;
    View->InitializeByMediator(_game->Tasks, product);
    // An offer the catalogue does not hold cannot be bought.
    if (!product) {
        Engine::Log::Error("The repeat offer {0} is not in the catalogue", ProductID());
        View->SetBuyButtonActive(false);
    }
    _connections.Add(_boughtSuccessSignal->Subscribe([this](const std::shared_ptr<Purchasing::StoreProduct>&) {
        // The counter is reset before the save signal fires, so the profile already holds the new
        // value then.
        _player->LoseBeforeBuyOffer = 0;
        OnStartLevel();
        _savePlayerProfileSignal->Fire();
    }));
    _connections.Add(_boughtFailureSignal->Subscribe(
        [this](const std::shared_ptr<Purchasing::StoreProduct>&) { View->SetBuyButtonActive(true); }));
    if (_game->LevelData && _game->LevelData->Hard) View->ShowDifficult();
}

void AdvencedRepeatLevelWindowMediator::OnBuyButtonClicked() {
    if (!_purchaseManager || !_purchaseManager->Initialized()) {
        _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
        View->Close();
        return;
    }
    // Disabled before the signal fires: if a failure were reported during the call, disabling
    // afterwards would undo the handler that enables the button again.
    View->SetBuyButtonActive(false);
    _buyStoreProductSignal->Fire(ProductID());
}

void AdvencedRepeatLevelWindowMediator::OnStartLevel() {
    // Health has to be above 1 unless unlimited lives remain: 2 restarts the level, while exactly
    // 1 without unlimited time opens the health store.
    if (_player->Health() > 1.0f || _player->InfinityLivesTime() >= 1) {
        // The scene switch removes the window.
        if (auto options = View->OptionsAs<LaunchLevelWindowOptions>())
            _switchToGameSignal->Fire(RestartOptions(*options));
        return;
    }
    _pushWindowSignal->Fire(WindowType<Purchasing::HealthStoreWindow>(), WindowOptions::Empty());
}

void AdvencedRepeatLevelWindowMediator::OnReject() {
    // The options are fetched before the window closes, because the lobby still needs their level
    // type.
    auto options = View->OptionsAs<LaunchLevelWindowOptions>();
    View->Close();
    LobbySceneOptions lobby;
    if (options) lobby.LevelType = options->LevelType;
    _switchToLobbySignal->Fire(lobby);
}

}  // namespace Tidewell::Game
