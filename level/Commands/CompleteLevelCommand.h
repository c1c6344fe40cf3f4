#pragma once
// Records a won level: the main chain moves on, a life comes back, the leftover moves fill the moves chest
// and score, the level and star rewards are paid, the best stars kept, equipment and books drawn; the
// profile is saved, Game.LevelResult filled, and LevelCompletedSignal opens the completion window. The items
// are drawn from the gameplay source.
#include <memory>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/InventoryItem.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Random/GameplayRandom.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class CompleteLevelCommand {
public:
    INJECT(CompleteLevelCommand(Player& player, Game& game, const GameSettings& gameSettings,
                                const ApplicationSettings& applicationSettings,
                                std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                                std::shared_ptr<LevelCompletedSignal> levelCompletedSignal,
                                EventLogger::AppsFlyerEventLogger* attribution, GameplayRandom& random))
        : _player(player), _game(game), _gameSettings(gameSettings), _applicationSettings(applicationSettings),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _levelCompletedSignal(std::move(levelCompletedSignal)), _attribution(attribution), _random(random) {}

    void Execute();

    // The chance, in percent, of an equipment item after n waves of a level of `wawesCount` waves whose
    // three-star threshold is `wawesForThreeStar`.
    static float ItemChance(int wawesCount, int wawesForThreeStar, int n);

private:
    int CountLevelStars() const { return _game.GetStarsCount(); }
    void UpdateLevelStars();
    std::vector<std::shared_ptr<InventoryItem>> GenerateItems();
    std::shared_ptr<InventoryItem> MakeEquipment(InventoryItemType type, ItemRare rare);
    std::shared_ptr<InventoryItem> MakeBook(MagicSchool school);

    Player& _player;
    Game& _game;
    const GameSettings& _gameSettings;
    const ApplicationSettings& _applicationSettings;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<LevelCompletedSignal> _levelCompletedSignal;
    EventLogger::AppsFlyerEventLogger* _attribution;
    GameplayRandom& _random;
};

}  // namespace Tidewell::Game
