/*
 * Answers the lobby's signals with sounds or with windows requested through one shared push
 * signal. The scene's appearance first settles onboarding, then picks a sound, then asks the
 * cascading award for a window. Choosing that window is kept apart from pushing it, so the choice
 * can be made without opening anything. The optional lobby options carry the result of the level
 * just played, and when they are absent the code treats the visit as not won.
 */
#include "lobby/Map/MetaGameViewMediator.h"

#include <algorithm>
#include <vector>

#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Store/HealthStoreWindow.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/StarTournamentEvent.h"
#include "events/Views/CascadingAward/CascadeProgressView.h"
#include "events/Views/Common/EventRewardWindow.h"
#include "events/Views/Common/EventsRewardWindowHelper.h"
#include "game_ui/LaunchLevelWindow.h"
#include "game_ui/LaunchLevelWindowOptions.h"
#include "lobby/Windows/FacebookFailWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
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
    // The flag is set before the save fires, so the saved profile can already contain it; later
    // appearances skip the save.
    if (!_player->Onboarded) {
        _player->Onboarded = true;
        _savePlayerProfileSignal->Fire();
    }
    // From here on a failed Facebook login may open its window; OnFacebookLogingFailed drops
    // failures that come earlier.
    _sceneAppeared = true;
    // The two sounds are tested separately. The jingle needs absent options or a reload after a
    // timeout; the life-lost sound needs options with Win false and less than 1 of unlimited-lives
    // time left. An ordinary return from a won level plays neither.
    if (!_lobbySceneOptions || _lobbySceneOptions->ReloadAfterTimeOut) View->PlayJingleSound();
    if (_lobbySceneOptions && !_lobbySceneOptions->Win && _player->InfinityLivesTime() < 1 && _audioPlayer)
        _audioPlayer->Play("live_disappear", false, false);
    TryShowGameWindows();
}

bool MetaGameViewMediator::TryShowGameWindows() {
    // Both the events manager and the event may be missing. A false result therefore covers no
    // event, an inactive one, and an active one with no window due, including the case where only
    // the plate's bar was animated.
    auto* cascade = _eventsManager ? _eventsManager->GetEvent<Events::CascadingAwardGameEvent>() : nullptr;
    if (cascade == nullptr || !cascade->Active()) return false;
    CascadingRewardWindow window;
    if (!TryOpenCascadingRewardWindow(*cascade, window)) return false;
    _pushWindowSignal->Fire(window.Type, window.Options);
    return true;
}

bool MetaGameViewMediator::TryOpenCascadingRewardWindow(Events::CascadingAwardGameEvent& gameEvent,
                                                        CascadingRewardWindow& window) {
    // The callback goes into window options that may outlive this mediator, so it captures the
    // signal weakly and not this. If the signal was never injected or is gone by then, lock gives
    // null and nothing fires. The typeid object lives for the whole program, so its address stays
    // valid in the callback.
    std::weak_ptr<Events::TakeEventRewardSignal> signal = _takeEventRewardSignal;
    auto take = [signal] {
        if (auto taken = signal.lock()) taken->Fire(&typeid(Events::CascadingAwardGameEvent));
    };
    Engine::SceneManager& scenes = GetNode().GetScene().GetRuntime().Scenes();
    Engine::Node* reward = scenes.FindWithTag("EventReward");
    Engine::Node* progress = scenes.FindWithTag("EventProgress");
    const bool win = _lobbySceneOptions && _lobbySceneOptions->Win;
    // A due stage prize goes before the other cases. Without a win its options go straight into
    // the plain reward window; after a win a second set of options is built from the same event
    // and callback for the window that works with the plate.
    if (auto stage = Events::EventsRewardWindowHelper::GetRewardWindowOptions(gameEvent, take)) {
        if (!win) {
            window = {WindowType<Purchasing::RewardWindow>(), stage};
            return true;
        }
        auto options = Events::EventsRewardWindowHelper::GetEventRewardWindowOptions(gameEvent, take);
        // The event reward window flies the prize from the plate: without the plate it cannot open.
        if (!options || progress == nullptr) return false;
        options->RewardObject = reward;
        options->ProgressObject = progress;
        options->ResourceCount = gameEvent.InGameChipCount();
        options->OnComplete = [] {};
        window = {WindowType<Events::EventRewardWindow>(), options};
        return true;
    }
    if (!_lobbySceneOptions) return false;
    // Collected chips are tested before carried-over elements, so when both counts are above 0
    // this window is chosen and the bar is not animated from here.
    if (win && gameEvent.Active() && gameEvent.InGameChipCount() > 0 && gameEvent.FromLevelStarted &&
        progress != nullptr) {
        auto options = std::make_shared<Events::EventRewardWindowOptions>();
        options->Secondary = true;
        options->WithOutBackDrop = true;
        options->WaitForAnimations = true;
        // The options only point at the event and do not own it, so the event has to live for as
        // long as the window uses it.
        options->GameEvent = &gameEvent;
        options->BoostersTypes = std::vector<Game::BoosterType>{};
        options->OnSubmit = [] {};
        options->RewardObject = reward;
        options->ProgressObject = progress;
        options->ResourceCount = gameEvent.InGameChipCount();
        window = {WindowType<Events::EventRewardWindow>(), options};
        return true;
    }
    // Carried-over elements open no window: the plate's bar moves here as a side effect and the
    // method still returns false, so a caller should not read false as nothing having happened.
    if (win && gameEvent.Active() && gameEvent.CarryOverElementCount() > 0 && gameEvent.FromLevelStarted &&
        progress != nullptr) {
        if (auto* plate = progress->GetComponent<Events::CascadeProgressView>()) {
            // The end of the bar is capped at the stage's maximum: 12 elements with a maximum of
            // 10 animate to 10. A result of 0 leaves the bar as it stands.
            const int current = std::min(gameEvent.MaxEementCount(), gameEvent.CurrentElementCount());
            if (current != 0)
                plate->AnimateStageProgress(current, gameEvent.PrevElementCount(), gameEvent.MaxEementCount());
        }
    }
    return false;
}

// Only writes to the log; no window is pushed for this signal.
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
    // An early failure is dropped, not kept for later, so no window follows once the scene
    // appears.
    if (!_sceneAppeared) return;
    _pushWindowSignal->Fire(WindowType<FacebookFailWindow>(), std::make_shared<WindowOptions>());
}

void MetaGameViewMediator::OnLevelFetchingFinished(const Game::PrefetchOptions& options,
                                                   const std::shared_ptr<Game::Level>& level) {
    // An empty result opens nothing, and the copy below needs a level to read from.
    if (!level) return;
    auto launch = std::make_shared<Game::LaunchLevelWindowOptions>();
    // A copy, so the launch never changes the level data manager's cached record.
    launch->LevelData = std::make_shared<Game::Level>(*level);
    launch->LevelType = options.Type;
    launch->LevelId = options.LevelId.value_or("");
    launch->StarTournament = _eventsManager && _eventsManager->GetEvent<Events::StarTournamentEvent>() != nullptr;
    auto* cascade = _eventsManager ? _eventsManager->GetEvent<Events::CascadingAwardGameEvent>() : nullptr;
    // Here the event need not be active, unlike in TryShowGameWindows; -1 is passed only when
    // there is no such event.
    launch->Cascade = cascade != nullptr ? cascade->Resource() : -1;
    // The map gives a completed level's stars by its id. An entry with 2 gives Replay true and
    // Stars 2; no entry gives false and 0. The iterator is read only when Replay is true, because
    // the end iterator must not be dereferenced.
    const auto completed = _player->CompletedLevels.find(level->Id);
    launch->Replay = completed != _player->CompletedLevels.end();
    launch->Stars = launch->Replay ? completed->second : 0;
    _pushWindowSignal->Fire(WindowType<Game::LaunchLevelWindow>(), launch);
}

}  // namespace Tidewell::Meta
