/*
 * Connects the game scene's signals to its view, windows and scene changes. OnRegister subscribes
 * the handlers; most of them fill an options object from the game record and push a window, while
 * others call the view or fire a further signal. When the scene appears, a delayed routine fires
 * StartGameSignal, and OnRemove cancels it if the scene is left first. The handlers use _game
 * without a null check, so they must not run after OnRemove has released it.
 */
#include "level/GameViewMediator.h"

#include <string>

#include "commerce/Store/GameStoreWindow.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "commerce/Store/HealthStoreWindow.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "game_ui/Boosters/BuyBoosterWindow.h"
#include "game_ui/Boosters/BuyBoosterWindowOptions.h"
#include "game_ui/CompleteLevelWindow.h"
#include "game_ui/CompleteLevelWindowOptions.h"
#include "game_ui/LoseLevelWindow.h"
#include "game_ui/LoseLevelWindowOptions.h"
#include "game_ui/Windows/EndMovesWindow.h"
#include "game_ui/Windows/EndMovesWindowOptions.h"
#include "level/Commands/MovesOffer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<GameViewMediator> registration;

// The signal is passed by value, so the suspended routine holds its own share and does not depend
// on the mediator.
Engine::Routine FireAfter(float seconds, std::shared_ptr<StartGameSignal> signal) {
    co_await Engine::WaitSeconds{seconds};
    signal->Fire();
}
}  // namespace

void GameViewMediator::OnRegister() {
    _connections.Add(View->SetGameplayMusic.Add([this](const std::string& id) { OnSetGameplayMusic(id); }));
    // The view starts before its mediator registers: its music is taken from it here as well.
    OnSetGameplayMusic(View->CurrentMusic());
    _connections.Add(_showStartGamePlateSignal->Subscribe([this] { OnShowStartGamePlateSignal(); }));
    _connections.Add(_sceneAppearSignal->Subscribe([this] { OnSceneAppear(); }));
    _connections.Add(_hardCurrencyLackSignal->Subscribe([this] { OnHardCurrencyLack(); }));
    _connections.Add(_playerHealthLackSignal->Subscribe([this] { OnHealthLack(); }));
    _connections.Add(_boosterLackSignal->Subscribe([this](BoosterType type) { OnBoosterLack(type); }));
    _connections.Add(_itemBoughtSignal->Subscribe([this] { View->ItemBought(); }));
    _connections.Add(_levelCompletedSignal->Subscribe([this] { OnLevelCompleted(); }));
    _connections.Add(_movesScoreAccuredSignal->Subscribe([this] { OnMovePointsAccrued(); }));
    _connections.Add(_levelLoseSignal->Subscribe([this] { OnLevelLose(); }));
    _connections.Add(_levelLoseConfirmSignal->Subscribe([this] { OnLevelLoseConfirm(); }));
    _connections.Add(
        _levelFetchedSignal->Subscribe([this](const PrefetchOptions& options, const std::shared_ptr<Level>& level) {
            OnLevelFetchingFinished(options, level);
        }));
    _connections.Add(_levelFetchingErrorSignal->Subscribe(
        [this](const PrefetchOptions& options) { OnLevelFetchingFailed(options); }));
    _connections.Add(_endMovesSignal->Subscribe([this](const std::shared_ptr<Purchasing::StoreProduct>& product,
                                                       const MovesShopItem& item) { OnEndMoves(product, item); }));
    _connections.Add(_restartMusicSignal->Subscribe([this] { View->TryRestartMusic(); }));
}

void GameViewMediator::OnRemove() {
    // Leaving before the delay ran out: the level never starts.
    _routineRunner->StopRoutine(_startDelay);
    _game.reset();  // the level record ends with the scene's container
}

void GameViewMediator::OnShowStartGamePlateSignal() {
    // Without a factory no plate appears and StartGamePlateShownSignal is not fired, so whatever
    // waits for it does not go on.
    if (_startGamePlateFactory == nullptr) {
        Engine::Log::Error("The game scene has no start plate to show");
        return;
    }
    StartGamePlateView& plate = _startGamePlateFactory->Create();
    // The callback captures the signal and not this, so it can still fire if the plate finishes
    // after the mediator is gone.
    std::shared_ptr<StartGamePlateShownSignal> shown = _startGamePlateShownSignal;
    View->ShowStartGamePlate(_game->Tasks, plate, [shown] { shown->Fire(); });
}

void GameViewMediator::OnSceneAppear() {
    // Should the scene appear again during the delay, the wait starts over and StartGameSignal is
    // not fired twice.
    _routineRunner->StopRoutine(_startDelay);
    _startDelay = _routineRunner->StartRoutine(FireAfter(StartDelay, _startGameSignal));
}

void GameViewMediator::OnHardCurrencyLack() {
    auto options = std::make_shared<Purchasing::GameStoreWindowOptions>();
    options->WithSuccessAnimation = false;
    options->DisableAddButton = true;
    options->EnableCloseButton = true;
    _pushWindowSignal->Fire(WindowType<Purchasing::GameStoreWindow>(), options);
}

void GameViewMediator::OnHealthLack() {
    _pushWindowSignal->Fire(WindowType<Purchasing::HealthStoreWindow>(), WindowOptions::Empty());
}

void GameViewMediator::OnBoosterLack(BoosterType type) {
    auto options = std::make_shared<BuyBoosterWindowOptions>();
    options->Type = type;
    _pushWindowSignal->Fire(WindowType<BuyBoosterWindow>(), options);
}

// Shared by OnLevelCompleted and OnMovePointsAccrued, which differ in the pause.
void GameViewMediator::PushCompleteLevelWindow(bool withPause) {
    auto options = std::make_shared<CompleteLevelWindowOptions>();
    options->LevelId = std::to_string(_game->LevelData->Id);
    // Without a result the window still opens, with coins, score and stars left at the defaults of
    // its options.
    if (_game->LevelResult != nullptr) {
        options->Coins = _game->LevelResult->Total;
        options->TotalScore = _game->LevelResult->Score;
        options->Stars = _game->LevelResult->Stars;
    }
    options->WithPause = withPause;
    _pushWindowSignal->Fire(WindowType<CompleteLevelWindow>(), options);
}

void GameViewMediator::OnLevelCompleted() {
    View->StopMusic();
    // Ends any changed battle speed before the window opens; OnLevelLose does the same.
    _game->SetBattleTimeScale(1);
    PushCompleteLevelWindow(true);
}

// Leaves the music and the battle speed as they are, unlike OnLevelCompleted.
void GameViewMediator::OnMovePointsAccrued() { PushCompleteLevelWindow(false); }

void GameViewMediator::OnLevelLose() {
    View->StopMusic();
    _game->SetBattleTimeScale(1);
    auto options = std::make_shared<LoseLevelWindowOptions>();
    options->LevelId = std::to_string(_game->LevelData->Id);
    // The cast drops a fraction, so 12.9 is shown as 12. OnLevelLoseConfirm casts the same sum in
    // the same way, which keeps the lobby's figure equal to the one in this window.
    options->Reward = static_cast<int>(_game->SumCurrencyReward);
    options->WithPause = true;
    _pushWindowSignal->Fire(WindowType<LoseLevelWindow>(), options);
}

void GameViewMediator::OnLevelLoseConfirm() {
    LobbySceneOptions options;
    // True only if the player's level rose above the recorded one: 4 before and 5 now counts as a
    // level-up, 5 and 5 does not.
    options.LevelUp = _game->PlayerPrevLevel < _player->Level;
    options.LevelType = _game->LevelType;
    options.SoftCurrencyReward = static_cast<int>(_game->SumCurrencyReward);
    _switchToLobbySignal->Fire(options);
}

// Makes sure the player has a PlayedPatterns entry for the fetched level, then asks for the switch
// to the game. try_emplace adds an empty entry only where none exists, so patterns already
// recorded for the level are kept.
void GameViewMediator::OnLevelFetchingFinished(const PrefetchOptions& options, const std::shared_ptr<Level>& level) {
    // No unplayed pattern is offered: the pattern is always 0.
    _player->PlayedPatterns.try_emplace(level->Id);
    // The type and LevelId come from the prefetch request, while the entry above is keyed by the
    // fetched level's own Id.
    StartGameOptions start(level, {}, std::nullopt, options.Type, options.LevelId, 0, std::nullopt);
    _switchToGameSignal->Fire(start);
}

void GameViewMediator::OnEndMoves(const std::shared_ptr<Purchasing::StoreProduct>& product, const MovesShopItem& item) {
    // With no free emitter on the field the offer is dropped without a window or any reply to the
    // sender.
    if (!MovesOffer::HasFreeEmitter(*_game->Field)) return;
    _pushWindowSignal->Fire(WindowType<EndMovesWindow>(), std::make_shared<EndMovesWindowOptions>(product, item));
}

void GameViewMediator::OnLevelFetchingFailed(const PrefetchOptions& options) {
    (void)options;
    // The same window opens whatever level was requested; the request is not passed on to it.
    _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
}

}  // namespace Tidewell::Game
