/*
 * Settles a level once it is won or lost. The win path moves the chain on, pays the player, stores
 * the stars, adds items to the profile and saves, then publishes a LevelResult; the lose path
 * counts the loss, reports it and saves. The order matters on a win, because the item step reads
 * the player's level after it may have been raised. The reporting services may be null, so each
 * use is tested first.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Player/BookItem.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "level/CompleteLevelCommand.h"
#include "level/LoseLevelCommand.h"
#include "online/TWSAnalytics/LevelLoseEvent.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/GameStageEvent.h"
#include "online/Tallybird/TallybirdUtils.h"
#include "platform/json/Enum.h"

namespace Tidewell::Game {

void LoseLevelCommand::Execute() {
    _game.Animate(false);  // never released: the board stays busy for the rest of the scene
    _player.LoseBeforeBuyOffer += 1;
    const Level& level = *_game.LevelData;
    if (_tallybird != nullptr) {
        Tallybird::GameStageEvent event(Tallybird::GameStageEvent::Stage::Fail);
        event.LevelId = level.Id;
        event.LevelTime = level.Data.System.Time;
        event.Cohort = _game.LevelPattern;
        event.AbTest = level.Cohort;
        event.Boosters = Tallybird::TallybirdUtils::PrepareBoosters(_game.UsedBoosters, _game.NumOfMovesPurchases);
        _tallybird->PushEvent(event);
    }
    if (_analytics != nullptr) {
        TWSAnalytics::LevelLoseEvent event;
        event.EventSubType = "regular_lose";
        event.LevelId = level.Id;
        event.LevelPattern = _game.LevelPattern;
        _analytics->PushEvent(event);
    }
    const auto& packs = _gameSettings.MovesShopItemsByAttempt;
    if (_game.NumOfMovesPurchases > 0 && !packs.empty()) {
        int moves = 0;
        // Purchase i takes pack i - 1, and purchases past the end of the list repeat the last
        // pack. With packs of 5 and 10 moves, three purchases give 5 + 10 + 10 = 25, reported as
        // -25.
        for (int i = 1; i <= _game.NumOfMovesPurchases; ++i)
            moves += packs[std::min<std::size_t>(static_cast<std::size_t>(i - 1), packs.size() - 1)].Moves;
        if (_analytics != nullptr) {
            TWSAnalytics::TransactionEvent event;
            event.EventSubType = "level_lose_extra_moves";
            event.Amount = -moves;
            event.Currency = "MOVES";
            _analytics->PushEvent(event);
        }
    }
    if (_attribution != nullptr) _attribution->LogLevelWintare(level.Id, false, false);
    _levelLoseSignal->Fire();
    _savePlayerProfileSignal->Fire();
}

void CompleteLevelCommand::Execute() {
    _game.Animate(false);  // never released
    const Level& level = *_game.LevelData;
    // Winning an older level leaves the chain where it is. The progress report gets the level from
    // before the step, while GenerateItems further down sees the raised one.
    if (_game.LevelType == LevelType::MainChain && level.Id >= _player.Level) {
        if (_attribution != nullptr) _attribution->LogLevelProgress(_player.Level);
        _player.Level += 1;
    }
    _player.SetHealth(_player.Health() + 1);
    // Unused moves are used twice: the player keeps them, and they add to the score. With 3 left
    // at 100 points each, the score grows by 300.
    _player.Moves += _game.Moves;
    _game.Score += _game.Moves * _applicationSettings.PointsForRemainingMoves;
    const int levelReward = _gameSettings.LevelReward;
    // A replay pays the level reward but nothing for stars. With a level reward of 20, a star
    // reward of 5 and 3 stars, the first win pays 35 and a replay 20.
    const int starReward = _game.Replay ? 0 : CountLevelStars() * _gameSettings.StarReward;
    if (_game.LevelType == LevelType::MainChain) {
        // Uses the same key as the start counts in OpenGameCommand, but counts main-chain wins
        // only.
        ++Game::LevelWinStats[{level.Id, level.Data.System.Time, level.Cohort}];
        if (_attribution != nullptr) _attribution->LogLevelWintare(level.Id, false, true);
    }
    _player.AccrueHardCurrency(levelReward + starReward);
    UpdateLevelStars();
    std::vector<std::shared_ptr<InventoryItem>> items = GenerateItems();
    for (const auto& item : items) {
        // Type picks the cast, so it must agree with the object's real class: Book for a BookItem,
        // anything else for an EquipmentInventoryItem. The profile gets copies; the shared items
        // go on into the result.
        if (item->Type == InventoryItemType::Book)
            _player.BookItemsCollection.push_back(static_cast<const BookItem&>(*item));
        else _player.Equipment.push_back(static_cast<const EquipmentInventoryItem&>(*item));
    }
    // Saved after the level, rewards, stars and items are all in the profile, so one save covers
    // them.
    _savePlayerProfileSignal->Fire();

    auto result = std::make_shared<LevelResult>();
    // Carries the reward for the level, not its number; Total adds the stars' share.
    result->Level = _gameSettings.LevelReward;
    result->Moves = _game.Moves;
    result->Total = levelReward + starReward;
    result->Score = _game.Score;
    result->Stars = CountLevelStars();
    result->Items = std::move(items);
    _game.LevelResult = std::move(result);
    _levelCompletedSignal->Fire();
}

void CompleteLevelCommand::UpdateLevelStars() {
    const int stars = CountLevelStars();
    const int id = _game.LevelData->Id;
    // A replay can only raise the stored stars: with 2 stored, a win with 1 keeps 2 and a win with
    // 3 stores 3. Any other win writes its stars directly.
    if (_game.Replay) {
        auto found = _player.CompletedLevels.find(id);
        if (found != _player.CompletedLevels.end() && stars > found->second) found->second = stars;
    } else {
        _player.CompletedLevels[id] = stars;
    }
}

// Gives the chance, in percent, of a random item after n waves: 5 below the three-star wave, then
// a climb from 5 to 50 over a waves, a climb from 50 towards 75 over c more, and 100 after that.
// Later tests overwrite earlier ones, so their order must stay.
float CompleteLevelCommand::ItemChance(int wawesCount, int wawesForThreeStar, int n) {
    const int spread = wawesCount - wawesForThreeStar;
    // The integer division comes first, so a is an even number. With 30 waves and three stars at
    // 15, the spread is 15, a is 10 and c is about 3.33.
    const int a = 2 * (spread / 3);
    const float c = static_cast<float>(spread - a) / 3.0f * 2.0f;
    // A divisor of 0 happens only where a later step replaces the value anyway.
    float chance = 5;
    // In that example wave 20 gives 5 / 10 * 45 + 5 = 27.5.
    if (n >= wawesForThreeStar && a != 0)
        chance = static_cast<float>(n - wawesForThreeStar) / static_cast<float>(a) * 45.0f + 5.0f;
    // Wave 27 gives 2 / 3.33 * 25 + 50 = 65.
    if (n >= wawesForThreeStar + a && c != 0)
        chance = static_cast<float>(n - wawesForThreeStar - a) / c * 25.0f + 50.0f;
    // Reached past 28.33, so wave 29 gives 100. With a spread of 0 both a and c are 0, and the
    // three-star wave itself gives 100.
    if (static_cast<float>(n) >= c + static_cast<float>(a + wawesForThreeStar)) chance = 100;
    return chance;
}

std::shared_ptr<InventoryItem> CompleteLevelCommand::MakeEquipment(InventoryItemType type, ItemRare rare) {
    auto item = std::make_shared<EquipmentInventoryItem>();
    // Whatever is not Staff or Neck is named Ring, so only equipment types belong here, not Book.
    const std::string typeName = type == InventoryItemType::Staff  ? "Staff"
                                 : type == InventoryItemType::Neck ? "Neck"
                                                                   : "Ring";
    // Indexed by the rarity's numeric value, so names and enum must keep the same order.
    static constexpr const char* rareNames[] = {"common", "uncommon", "rare", "epic", "legendary"};
    const std::string rareName = rareNames[static_cast<int>(rare)];
    item->ItemFullName = typeName + "_" + rareName;
    item->ItemViewName = typeName + " " + rareName;
    item->Type = type;
    item->Rare = rare;
    const auto power =
        static_cast<float>(std::pow(static_cast<double>(_game.LevelData->Id), static_cast<double>(2.2f)));
    // Spreads the damage by 10% either way. At level 10 the power is about 158.5, so a rare item,
    // with factor 3 / 3, gets about 1.64 times u: 1.48 to 1.80. The rarity factor runs from 1/3
    // for common to 5/3 for legendary.
    const float u = _random.Range(0.9f, 1.1f);
    item->AttackDamage =
        u * ((power * 0.0845f + 3.0f) * (static_cast<float>(static_cast<int>(rare) + 1) / 3.0f) / 10.0f);
    return item;
}

std::shared_ptr<InventoryItem> CompleteLevelCommand::MakeBook(MagicSchool school) {
    auto book = std::make_shared<BookItem>();
    book->BookType = school;
    book->Type = InventoryItemType::Book;
    switch (school) {
        case MagicSchool::Fire:
            book->ItemFullName = "book_fire";
            book->ItemViewName = "Fire book";
            book->Description =
                "A book of fire magic spells. Contains the destructive magic of the element of fire. One of the main "
                "schools of elements used by magicians in the Orvane Academy.All students of the academy begin the "
                "study of magic with this element.";
            break;
        case MagicSchool::Earth:
            book->ItemFullName = "book_earth";
            book->ItemViewName = "Earth book";
            book->Description =
                "The book of spells of Earth magic. Contains the destructive magic of the earth element. One of the "
                "main schools of elements used by magicians in the Orvane Academy. Advanced students of the Orvane "
                "Academy begin to study it in the wake of fire magic.";
            break;
        // Any school but Fire and Earth ends up as the air book.
        default:
            book->ItemFullName = "book_air";
            book->ItemViewName = "Air book";
            book->Description =
                "The book of spells of the element of air. This element is aimed at endowing the magician with the "
                "speed and power of the wind.";
            break;
    }
    return book;
}

std::vector<std::shared_ptr<InventoryItem>> CompleteLevelCommand::GenerateItems() {
    std::vector<std::shared_ptr<InventoryItem>> items;
    const LevelData& data = _game.LevelData->Data;
    const float chance = ItemChance(data.WawesCount, data.WawesForThreeStar, _game.CurrentWaweNumber);
    // All three numbers are drawn before the test, so the random sequence moves on equally whether
    // or not an item drops. MakeEquipment draws once more for each item it makes.
    const float r1 = _random.Range(0.0f, 100.0f);
    const float r2 = _random.Range(0.0f, 100.0f);
    const int k = _random.Range(0, 101);
    // At a chance of 27.5, a k of 27 passes and 28 does not.
    if (chance >= static_cast<float>(k)) {
        const InventoryItemType type = r2 > 66   ? InventoryItemType::Staff
                                       : r2 > 33 ? InventoryItemType::Neck
                                                 : InventoryItemType::Ring;
        // Tested from the top down. With even draws this gives about 1% legendary, 10% epic, 15%
        // rare, 29% uncommon and 45% common.
        const ItemRare rare = r1 > 99   ? ItemRare::legendary
                              : r1 > 89 ? ItemRare::epic
                              : r1 > 74 ? ItemRare::rare
                              : r1 > 45 ? ItemRare::uncommon
                                        : ItemRare::common;
        items.push_back(MakeEquipment(type, rare));
    }
    // The level may just have been raised, so a first win of level 1 sees 2 here. This staff comes
    // on top of a random item.
    if (_player.Level == 2) items.push_back(MakeEquipment(InventoryItemType::Staff, ItemRare::rare));
    auto hasBook = [this](MagicSchool school) {
        return std::any_of(_player.BookItemsCollection.begin(), _player.BookItemsCollection.end(),
                           [school](const BookItem& book) { return book.BookType == school; });
    };
    // The level alone is not enough: it stays at 4 while older levels are replayed, and hasBook
    // keeps those wins from adding a second copy.
    if (_player.Level == 4 && !hasBook(MagicSchool::Fire)) items.push_back(MakeBook(MagicSchool::Fire));
    if (_player.Level == 6 && !hasBook(MagicSchool::Earth)) items.push_back(MakeBook(MagicSchool::Earth));
    if (_player.Level == 9 && !hasBook(MagicSchool::Air)) items.push_back(MakeBook(MagicSchool::Air));
    return items;
}

}  // namespace Tidewell::Game
