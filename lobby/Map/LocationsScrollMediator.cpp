/*
 * Loads the levels manifest, has MapBuilder turn it into location records, and hands these to the
 * view along with the click and animation callbacks. After a won level it also starts one
 * sequence: unlocking a location, moving the avatar or finishing the map. The unlock and finish
 * sequences first show a reward window and continue from its submit callback. Callbacks that can
 * outlive the mediator hold a Ref and check it before use.
 */
#include "lobby/Map/LocationsScrollMediator.h"

#include <exception>
#include <string>

#include "commerce/Rewards/RewardWindow.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocationsScrollMediator> registration;
}  // namespace

void LocationsScrollMediator::OnRegister() { StartRoutine(Initialize()); }

// Runs once from OnRegister. The signals are connected only after the view has its locations, so
// their handlers do not reach an unfilled list; when the build fails, nothing is connected at all.
Engine::Routine LocationsScrollMediator::Initialize() {
    std::shared_ptr<const Game::LevelsManifest> manifest;
    bool readFailed = false;
    try {
        // The chain and the task are named locals, so both live in the coroutine frame across the
        // wait.
        std::string chain = _player->Chain();
        Engine::Task<std::shared_ptr<const Game::LevelsManifest>> load =
            _levelDataManager->LoadManifestAsync(chain, Game::LevelDataSource::Any);
        manifest = co_await load;
    } catch (const std::exception& error) {
        // The map is still drawn, from the configured locations, and the player is told.
        Engine::Log::Error("The levels manifest could not be read: {0}", error.what());
        readFailed = true;
    }

    Engine::Ref<LocationsScrollMediator> self(this);
    auto click = [self](int level) {
        if (LocationsScrollMediator* mediator = self.Get()) mediator->OnPlayButtonClicked(level);
    };
    MapPlayer player{_player->Level, _player->Avatar(), &_player->CompletedLevels};
    // With a null manifest the builder takes the number of locations from the configuration
    // instead.
    MapBuild map = MapBuilder::Build(manifest.get(), *_metaGame, player, _lobbySceneOptions.get(), click);
    if (readFailed) _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
    if (!map.Ok()) co_return;
    _maxLevel = map.MaxLevel;
    _locations = map.Locations;

    // Must come before the move below, because the unlock and finish routines take their own copy
    // of map.Locations.
    UpdateMap(map);
    // The fourth argument is true when the lobby was entered without scene options. The callback
    // answers false once the mediator is gone.
    View->InitializeByMediator(std::move(map.Locations), _player->Level, _maxLevel, _lobbySceneOptions == nullptr,
                               [self] { return self && self->CheckLobbyAnimations(); });

    _connections.Add(View->OnScroll.Add([self](Render::Vector2) {
        if (LocationsScrollMediator* mediator = self.Get()) mediator->OnScroll();
    }));
    _connections.Add(_scrollToCurrentLevel->Subscribe([this] { ScrollToCurrentLevel(); }));
    _connections.Add(_facebookLoggedInSignal->Subscribe([this] { UpdateAvatar(); }));
    _connections.Add(_facebookLoggedOutSignal->Subscribe([this] { UpdateAvatar(); }));
    if (_updateUserProfileSignal)
        _connections.Add(
            _updateUserProfileSignal->Subscribe([this](const UpdateUserProfileOptions&) { UpdateAvatar(); }));
}

// At most one sequence starts; with AfterLevelSequence::None the map just stands.
void LocationsScrollMediator::UpdateMap(const MapBuild& map) {
    if (map.Unlock()) StartRoutine(UnlockLocation(map.Locations));
    else if (map.MoveAvatar()) StartRoutine(View->MoveAvatar(_player->Level, _viewState));
    else if (map.Finish()) StartRoutine(FinishLocation(map.Locations));
}

void LocationsScrollMediator::OnPlayButtonClicked(int level) {
    if (_viewState->AnimatedNow()) return;  // dropped without a word
    Game::PrefetchOptions options;
    options.Id = level;
    options.Cohort = _player->Cohort;
    options.Type = Game::LevelType::MainChain;
    _prefetchLevelDataSignal->Fire(options);
}

void LocationsScrollMediator::ScrollToCurrentLevel() { View->ScrollToLevel(_player->Level, _maxLevel); }

// The level counts as visible only when both checks pass. Otherwise the invisible signal carries
// the first result, telling listeners which of the two checks failed: true means the one in front,
// false the one behind.
void LocationsScrollMediator::OnScroll() {
    const int level = _player->Level;
    const bool behind = View->CheckLevelVisibilityBehind(level);
    if (behind && View->CheckLevelVisibilityInFront(level)) _currentLevelVisibleSignal->Fire();
    else _currentLevelInvisibleSignal->Fire(behind);
}

void LocationsScrollMediator::UpdateAvatar() { View->UpdateAvatar(_player->Avatar(), _player->Level, _maxLevel); }

// A null reward still gives usable options: the reward fields keep their defaults and the window
// opens all the same.
std::shared_ptr<Purchasing::RewardWindowOptions> LocationsScrollMediator::RewardOptions(
    const std::shared_ptr<const LocationUnlockReward>& reward) const {
    auto options = std::make_shared<Purchasing::RewardWindowOptions>();
    if (reward != nullptr) {
        options->HardCurrency = reward->HardCurrency;
        options->BoostersTypes = reward->BoostersTypes();
        options->InfinityLives = reward->InfinityLives;
    }
    options->GiftSkin = RewardGiftSkin;
    options->WithBonusesAnimation = true;
    options->WaitForAnimations = true;
    return options;
}

// The locations are taken by value, since the routine resumes after the caller's map has been
// moved from and destroyed.
Engine::Routine LocationsScrollMediator::UnlockLocation(std::vector<LocationScrollData> locations) {
    // Initialize starts this routine just before it fills the view; the frame's wait lets that
    // happen before the avatar is prepared.
    co_await Engine::WaitFrame{};
    const int level = _player->Level;
    View->PrepareMoveAvatar(level);
    std::shared_ptr<const LocationUnlockReward> reward;
    int locationId = 0;
    for (const auto& location : locations) {
        // Finds the location whose level range holds the player's level and skips the final one,
        // which has no levels. With 15 levels each, level 16 picks the second location, whose
        // bonus the builder took from the first.
        if (location.Levels.empty() || location.Levels.front().Level > level || location.Levels.back().Level < level)
            continue;
        reward = location.LocationUnlockBonus;
        locationId = location.Id;
        break;
    }
    View->SetScrollEnabled(false);
    auto options = RewardOptions(reward);
    Engine::Ref<LocationsScrollMediator> self(this);
    // Submitting takes the reward, then unlocks the location, and only when that reports
    // completion moves the avatar. The mediator is looked up anew at each stage, as it may be gone
    // by then.
    options->OnSubmit = [self, reward, locationId, level] {
        LocationsScrollMediator* mediator = self.Get();
        if (mediator == nullptr) return;
        mediator->_takeLocationRewardSignal->Fire(reward, locationId);
        std::shared_ptr<ViewState> viewState = mediator->_viewState;
        auto next = [self, level] {
            if (LocationsScrollMediator* alive = self.Get())
                alive->StartRoutine(alive->View->MoveUnlockedAvatar(level, alive->_viewState));
        };
        mediator->StartRoutine(mediator->View->UnlockLocation(level, viewState, next));
    };
    _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

Engine::Routine LocationsScrollMediator::FinishLocation(std::vector<LocationScrollData> locations) {
    co_await Engine::WaitFrame{};
    std::shared_ptr<const LocationUnlockReward> reward;
    // The final pseudo-location has no levels and stands last in the list, so its reward is the
    // one kept.
    for (const auto& location : locations)
        if (location.Levels.empty()) reward = location.LocationUnlockBonus;
    auto options = RewardOptions(reward);
    Engine::Ref<LocationsScrollMediator> self(this);
    options->OnSubmit = [self, reward] {
        LocationsScrollMediator* mediator = self.Get();
        if (mediator == nullptr) return;
        // The id -1 is the one the builder gives the final location.
        mediator->_takeLocationRewardSignal->Fire(reward, -1);
        mediator->StartRoutine(mediator->View->FinishLocation(mediator->_viewState, [] {}));
    };
    _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

}  // namespace Tidewell::Meta
