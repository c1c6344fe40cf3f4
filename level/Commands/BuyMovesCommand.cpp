/*
 * Execute does the purchase in one go, while the bonus pieces go down in a coroutine that can
 * outlive the command and so owns everything it uses. The shop entry is chosen by the number of
 * purchases already made, before that counter is raised, and the price is taken before anything is
 * granted. The coroutine takes its own hold on the board, separate from the one Execute gives
 * back, and each placed piece asks for a board iteration when its replacement ends.
 */
#include "level/Commands/BuyMovesCommand.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"
#include "level/Commands/MovesOffer.h"
#include "online/TWSAnalytics/TWSAnalyticsUtils.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "online/Tallybird/TransactionEvent.h"
#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Game {

namespace {

// Ref of each level transaction sent here, for the boosters as well as for the price.
constexpr int MovesPurchaseRef = 6;
constexpr int HardCurrencyType = 20;

// A value outside the three cases leaves the switch and reaches the throw, so a new bonus type
// needs a case here.
std::shared_ptr<IElement> MakeBonusElement(BonusElementType type) {
    switch (type) {
        case BonusElementType::Police:
            return std::make_shared<Police>(ElementDirection::Down, false);
        case BonusElementType::Bomb:
            return std::make_shared<Bomb>(ElementDirection::Down, false);
        case BonusElementType::Joker:
            return std::make_shared<Joker>(ElementDirection::Down, false);
    }
    throw std::invalid_argument("Unknown element type");
}

}  // namespace

void BuyMovesCommand::Execute() {
    const MovesShopItem* offered =
        MovesOffer::ShopItemOfAttempt(_gameSettings.MovesShopItemsByAttempt, _game->NumOfMovesPurchases);
    if (offered == nullptr) {
        Engine::Log::Error("No extra moves are on sale");
        return;
    }
    // Copied, so the steps below don't depend on the pointer once signal handlers have run.
    const MovesShopItem item = *offered;
    if (!_player.TakeHardCurrency(item.Price)) {
        _hardCurrencyLackSignal->Fire();
        return;
    }
    _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
    // Pairs with the Animate(true) of CheckForMovesCommand, which held the board for the offer.
    _game->Release(true);

    // Raised only after a paid purchase, so the next attempt looks up the following offer and a
    // refused charge doesn't use one up.
    _game->NumOfMovesPurchases += 1;
    _game->Moves += item.Moves;
    _player.LogLossExtraMoves += item.Moves;
    // This save covers the charge and the logged moves; the one after the boosters covers what
    // they add to the profile.
    _savePlayerProfileSignal->Fire();
    _movesUpdateSignal->Fire(_game->Moves);

    const int levelId = _game->LevelData ? _game->LevelData->Id : 0;
    const int levelTime = _game->LevelData ? _game->LevelData->Data.System.Time : 0;
    // Captures by reference, which is fine only because it is called within Execute. Debit is 1
    // for what the player receives and 0 for the price.
    auto levelTransaction = [&](int debit, int type, int amount, int refId) {
        Tallybird::TransactionEvent event;
        event.LevelId = levelId;
        event.LevelTime = levelTime;
        event.Cohort = _game->LevelPattern;
        event.Debit = debit;
        event.Type = type;
        event.Amount = amount;
        event.Ref = MovesPurchaseRef;
        event.RefId = refId;
        if (_tallybird) _tallybird->PushEvent(event);
    };
    auto purchase = [&](int amount, std::string currency) {
        TWSAnalytics::TransactionEvent event;
        event.EventSubType = std::string("ingame_purchase");
        event.Amount = amount;
        event.Currency = std::move(currency);
        return event;
    };

    // A booster type listed twice is accrued and reported twice, one unit each time.
    for (BoosterType booster : item.BoostersTypes()) {
        _player.AccrueBoosters(booster, 1);
        _playerBoostersUpdateSignal->Fire(booster, _player.GetBoostersAmount(booster));
        levelTransaction(1, Tallybird::TallybirdUtils::ConvertBoosterType(booster), 1, _game->NumOfMovesPurchases);
        if (_analytics)
            _analytics->PushEvent(purchase(1, TWSAnalytics::TWSAnalyticsUtils::ConvertBoosterTypeCurrency(booster)));
    }
    if (_analytics) _analytics->PushEvent(purchase(item.Moves, "MOVES"));

    // The routine gets shared pointers and a copy of the types, not this command, so it doesn't
    // matter how long the command lives.
    if (!item.BonusElementsTypes().empty())
        _routineRunner.StartRoutine(PlaceBonusElements(
            {_game, _random, _elementReplaceSignal, _requestGameIterationSignal}, item.BonusElementsTypes()));

    _itemBoughtSignal->Fire();
    _savePlayerProfileSignal->Fire();

    // The counter is already raised here: on the first purchase it went from 0 to 1, so the
    // boosters carry RefId 1 and the price RefId 2.
    levelTransaction(0, HardCurrencyType, item.Price, _game->NumOfMovesPurchases + 1);
    if (_analytics) {
        TWSAnalytics::TransactionEvent spent = purchase(-item.Price, "HARD");
        spent.ProductId = std::to_string(_game->NumOfMovesPurchases + 1);
        _analytics->PushEvent(spent);
    }
    // Needed even with bonus pieces on the way: an entry without them would otherwise ask for no
    // iteration at all.
    _requestGameIterationSignal->Fire();
}

// Parameters are taken by value because the coroutine frame must keep them alive across the waits.
Engine::Routine BuyMovesCommand::PlaceBonusElements(Placement placement, std::vector<BonusElementType> types) {
    Game& game = *placement.game;
    game.Animate(true);
    std::vector<std::shared_ptr<Slot>> candidates;
    for (const auto& slot : *game.Field) {
        // Empty slots and busy pieces are passed over, and of the rest only chips may be replaced,
        // so special pieces survive.
        if (!slot || !slot->Element || !slot->Element->NotBusy()) continue;
        if (std::dynamic_pointer_cast<Chip>(slot->Element)) candidates.push_back(slot);
    }
    for (BonusElementType type : types) {
        std::shared_ptr<IElement> piece = MakeBonusElement(type);
        // With three types and two free chips, two pieces are placed and the third is dropped.
        if (candidates.empty()) break;  // the rest are not placed
        const auto index = static_cast<std::size_t>(placement.random->Index(static_cast<int>(candidates.size())));
        std::shared_ptr<Slot> slot = candidates[index];
        // Taken out of the list so that no slot is drawn twice: after a draw from 10 candidates
        // the next is from 9.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        std::shared_ptr<IElement> old = slot->Element;
        slot->SetElement(piece);
        // Must come before the signal, whose callback does the matching Release.
        piece->Catch();
        // The callback holds its own pointers, so it still works if it runs after this routine has
        // ended.
        std::shared_ptr<RequestGameIterationSignal> iteration = placement.requestGameIterationSignal;
        placement.elementReplaceSignal->Fire(old, piece, [piece, iteration] {
            piece->Release();
            iteration->Fire();
        });
        // The wait follows the last piece too: three pieces keep the board held for about 0.45
        // seconds.
        co_await Engine::WaitSeconds{BonusPlacementStep};
    }
    game.Release(true);
}

}  // namespace Tidewell::Game
