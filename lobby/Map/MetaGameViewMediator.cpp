#include "lobby/Map/MetaGameViewMediator.h"

#include "commerce/Store/HealthStoreWindow.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "events/CascadingAwardEvent.h"
#include "events/StarTournamentEvent.h"
#include "game_ui/LaunchLevelWindow.h"
#include "game_ui/LaunchLevelWindowOptions.h"
#include "lobby/Windows/FacebookFailWindow.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<MetaGameViewMediator> registration;

// After every other listener of the lobby's appearance.
constexpr int SceneAppearPriority = -100;
}  // namespace

void MetaGameViewMediator::OnRegister() {
    _connections.Add(_hardCurrencyLackSignal->Subscribe([this] { OnHardCurrencyLack(); }));
    _connections.Add(_sceneAppearSignal->Subscribe([this] { OnSceneAppear(); }, SceneAppearPriority));
    _connections.Add(_playerHealthLackSignal->Subscribe([this] { OnHealthLack(); }));
    _connections.Add(_networkLackSignal->Subscribe([this] { OnNetworkLack(); }));
    _connections.Add(_itemBoughtSignal->Subscribe([this] { View->ItemBought(); }));
    _connections.Add(_levelFetchedSignal->Subscribe(
        [this](const Game::PrefetchOptions& options, const std::shared_ptr<Game::Level>& level) {
            OnLevelFetchingFinished(options, level);
        }));
    _connections.Add(_levelFetchingErrorSignal->Subscribe(
        [this](const Game::PrefetchOptions& options) { OnLevelFetchingFailed(options); }));
    _connections.Add(_facebookLogingFailedSignal->Subscribe([this] { OnFacebookLogingFailed(); }));
    View->Initialize();
}

void MetaGameViewMediator::OnSceneAppear() {
    if (!_player->Onboarded) {
        _player->Onboarded = true;
        _savePlayerProfileSignal->Fire();
    }
    _sceneAppeared = true;
    if (!_lobbySceneOptions || _lobbySceneOptions->ReloadAfterTimeOut) View->PlayJingleSound();
    if (_lobbySceneOptions && !_lobbySceneOptions->Win && _player->InfinityLivesTime() < 1 && _audioPlayer)
        _audioPlayer->Play("live_disappear", false, false);
    TryShowGameWindows();
}

void MetaGameViewMediator::OnHardCurrencyLack() { Engine::Log::Info("OnHardCurrencyLack"); }

void MetaGameViewMediator::OnHealthLack() {
    _pushWindowSignal->Fire(WindowType<Purchasing::HealthStoreWindow>(), WindowOptions::Empty());
}

void MetaGameViewMediator::OnNetworkLack() { OpenLostConnectionWindow(); }

void MetaGameViewMediator::OnLevelFetchingFailed(const Game::PrefetchOptions& options) {
    (void)options;
    OpenLostConnectionWindow();
}

void MetaGameViewMediator::OpenLostConnectionWindow() {
    _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
}

void MetaGameViewMediator::OnFacebookLogingFailed() {
    if (!_sceneAppeared) return;
    _pushWindowSignal->Fire(WindowType<FacebookFailWindow>(), std::make_shared<WindowOptions>());
}

void MetaGameViewMediator::OnLevelFetchingFinished(const Game::PrefetchOptions& options,
                                                   const std::shared_ptr<Game::Level>& level) {
    if (!level) return;
    auto launch = std::make_shared<Game::LaunchLevelWindowOptions>();
    // A copy, so the launch never changes the level data manager's cached record.
    launch->LevelData = std::make_shared<Game::Level>(*level);
    launch->LevelType = options.Type;
    launch->LevelId = options.LevelId.value_or("");
    launch->StarTournament = _eventsManager && _eventsManager->GetEvent<Events::StarTournamentEvent>() != nullptr;
    auto* cascade = _eventsManager ? _eventsManager->GetEvent<Events::CascadingAwardEvent>() : nullptr;
    launch->Cascade = cascade != nullptr ? cascade->Resource() : -1;
    const auto completed = _player->CompletedLevels.find(level->Id);
    launch->Replay = completed != _player->CompletedLevels.end();
    launch->Stars = launch->Replay ? completed->second : 0;
    _pushWindowSignal->Fire(WindowType<Game::LaunchLevelWindow>(), launch);
}

}  // namespace Tidewell::Meta
