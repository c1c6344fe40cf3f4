/*
 * Derives the chest's state from two player counters, total moves and chests opened, each time it
 * is needed, and stores no copy. Progress and ChestReady serve both the panel and the press
 * handler, so the label and the window that opens follow the same rule.
 */
#include "lobby/Panels/MovesChestPanelViewMediator.h"

#include <algorithm>

#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowGiftSkin.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Localization/T.h"
#include "lobby/Windows/MovesChestInfoWindow.h"
#include "lobby/Windows/MovesChestInfoWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<MovesChestPanelViewMediator> registration;
}  // namespace

// The remainder of the total: 67 moves at 30 per chest give 7. It ignores opened chests, so it
// keeps counting while a chest waits.
int MovesChestPanelViewMediator::Progress(int moves, int movesPerChest) {
    return movesPerChest > 0 ? std::max(0, moves) % movesPerChest : 0;
}

// Whole division gives the chests earned so far: 67 moves at 30 make 2, so one is ready with 0 or
// 1 opened and none with 2.
bool MovesChestPanelViewMediator::ChestReady(int moves, int openedChests, int movesPerChest) {
    return movesPerChest > 0 && openedChests < std::max(0, moves) / movesPerChest;
}

void MovesChestPanelViewMediator::OnRegister() {
    _connections.Add(_movesChestUpdateSignal->Subscribe([this] { OnStarChestUpdate(); }));
    _connections.Add(View->OnButtonClicked.Add([this] { OnChestButtonClicked(); }));
    const int perChest = _settings->MovesPerChest;
    View->Initialize(ChestReady(_player->Moves, _player->OpenedMovesChests, perChest), perChest,
                     Progress(_player->Moves, perChest));
}

void MovesChestPanelViewMediator::OnStarChestUpdate() {
    const int perChest = _settings->MovesPerChest;
    View->UpdateState(ChestReady(_player->Moves, _player->OpenedMovesChests, perChest),
                      Progress(_player->Moves, perChest), false);
}

void MovesChestPanelViewMediator::OnChestButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    const int perChest = _settings->MovesPerChest;
    // Checked afresh from the player, since the panel may have been drawn before the counters
    // changed.
    if (ChestReady(_player->Moves, _player->OpenedMovesChests, perChest)) {
        const MovesChestReward& reward = _player->GetNextMovesChestReward();
        auto options = std::make_shared<Purchasing::RewardWindowOptions>();
        options->BoostersTypes = reward.BoostersTypes();
        options->InfinityLives = reward.InfinityLives;
        options->HardCurrency = reward.HardCurrency;
        options->Message = Localization::T::GetString("Your reward for the Travel Luggage opening!");
        options->WithBonusesAnimation = true;
        options->GiftSkin = Purchasing::RewardWindowGiftSkin::Purple;
        // The callback holds the signal itself, not this mediator, so submitting still works after
        // the panel is gone.
        std::shared_ptr<TakeMovesChestRewardSignal> take = _takeMovesChestRewardSignal;
        options->OnSubmit = [take] { take->Fire(); };
        _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
        return;
    }
    auto options = std::make_shared<MovesChestInfoWindowOptions>();
    options->StarsPerChest = perChest;
    options->CurrentChestProgress = Progress(_player->Moves, perChest);
    _pushWindowSignal->Fire(WindowType<MovesChestInfoWindow>(), options);
}

}  // namespace Tidewell::Meta
