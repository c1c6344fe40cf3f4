#pragma once
// Buys the extra moves of the current attempt for hard currency: charges the price, gives the hold of the
// out-of-moves check back, adds the moves and the boosters of the shop entry, reports the purchase, places
// the entry's bonus pieces on random free chips of the board and lets the board go on. Without the
// currency only the lack is announced: the offer stays and the board stays held.
#include <memory>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Game/BonusElementType.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Random/GameplayRandom.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class BuyMovesCommand {
public:
    static constexpr float BonusPlacementStep = 0.15f;  // seconds between two placed bonus pieces

    INJECT(BuyMovesCommand(std::shared_ptr<Game> game, const GameSettings& gameSettings, Player& player,
                           Inject::Optional<Tallybird::TallybirdEvents> tallybird,
                           Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> analytics, IRoutineRunner& routineRunner,
                           std::shared_ptr<GameplayRandom> random,
                           std::shared_ptr<HardCurrencyLackSignal> hardCurrencyLackSignal,
                           std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                           std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                           std::shared_ptr<MovesUpdateSignal> movesUpdateSignal,
                           std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                           std::shared_ptr<ItemBoughtSignal> itemBoughtSignal,
                           std::shared_ptr<ElementReplaceSignal> elementReplaceSignal,
                           std::shared_ptr<RequestGameIterationSignal> requestGameIterationSignal))
        : _game(std::move(game)), _gameSettings(gameSettings), _player(player), _tallybird(std::move(tallybird)),
          _analytics(std::move(analytics)), _routineRunner(routineRunner), _random(std::move(random)),
          _hardCurrencyLackSignal(std::move(hardCurrencyLackSignal)),
          _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _movesUpdateSignal(std::move(movesUpdateSignal)),
          _playerBoostersUpdateSignal(std::move(playerBoostersUpdateSignal)),
          _itemBoughtSignal(std::move(itemBoughtSignal)), _elementReplaceSignal(std::move(elementReplaceSignal)),
          _requestGameIterationSignal(std::move(requestGameIterationSignal)) {}

    void Execute();

private:
    struct Placement {
        std::shared_ptr<Game> game;
        std::shared_ptr<GameplayRandom> random;
        std::shared_ptr<ElementReplaceSignal> elementReplaceSignal;
        std::shared_ptr<RequestGameIterationSignal> requestGameIterationSignal;
    };
    static Engine::Routine PlaceBonusElements(Placement placement, std::vector<BonusElementType> types);

    std::shared_ptr<Game> _game;
    const GameSettings& _gameSettings;
    Player& _player;
    Inject::Optional<Tallybird::TallybirdEvents> _tallybird;
    Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> _analytics;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<GameplayRandom> _random;
    std::shared_ptr<HardCurrencyLackSignal> _hardCurrencyLackSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<MovesUpdateSignal> _movesUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<ItemBoughtSignal> _itemBoughtSignal;
    std::shared_ptr<ElementReplaceSignal> _elementReplaceSignal;
    std::shared_ptr<RequestGameIterationSignal> _requestGameIterationSignal;
};

}  // namespace Tidewell::Game
