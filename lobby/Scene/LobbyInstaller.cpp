/*
 * Fills the lobby's container in one pass: signals are declared, the map model is built from
 * checked settings, and signals are tied to the commands that answer them. CheckSettings decides
 * whether the configured map is used; a refusal is logged and an empty MetaGame takes its place,
 * so the rest of the lobby is still installed. The command table holds the lobby's reactions, and
 * the order of its lines matters where one signal has several commands.
 */
#include "lobby/Scene/LobbyInstaller.h"

#include <fmt/format.h>

#include <cstddef>
#include <memory>

#include "board/GameSignals.h"
#include "commerce/BuyLivesCommand.h"
#include "commerce/BuyPiggyBankCommand.h"
#include "commerce/BuyStoreProductCommand.h"
#include "commerce/Offers/HideOfferCommand.h"
#include "commerce/Offers/OfferSignals.h"
#include "commerce/Offers/TryAddOfferCommand.h"
#include "commerce/Panels/LevelRewardFlight.h"
#include "commerce/StoreSignals.h"
#include "core/Audio/AudioSignals.h"
#include "core/Audio/LoadAudioStateCommand.h"
#include "core/Audio/ToggleEffectsStateCommand.h"
#include "core/Audio/ToggleMusicStateCommand.h"
#include "core/Levels/LevelsManifest.h"
#include "core/Meta/MetaGame.h"
#include "core/Meta/SwitchMovePanelSignal.h"
#include "core/Notifications/ScheduleDailyBonusNotificationCommand.h"
#include "core/Notifications/ScheduleRefillLivesNotificationCommand.h"
#include "core/Notifications/ScheduleRetantionNotificationsCommand.h"
#include "core/Platform/TrackUsageCommand.h"
#include "core/Player/UpdateUserProfileCommand.h"
#include "core/Scenes/ReloadSceneCommand.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Scenes/SceneSignalsKernel.h"
#include "core/Scenes/SwitchLocaleCommand.h"
#include "core/Scenes/SwitchSceneCommand.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "devtools/Panels/DevTool.h"
#include "editor/SwitchToEditorCommand.h"
#include "events/EventSignals.h"
#include "events/Kinds/UnlimitedMadnessEventStartedCommand.h"
#include "events/Manager/TakeEventRewardCommand.h"
#include "events/Manager/TryStartRunnableEventCommand.h"
#include "events/Ranked/SyncRankedEventsCommand.h"
#include "events/Views/Common/OpenEditProfileWindowSignal.h"
#include "game_ui/Boosters/BoosterCommands.h"
#include "level/Commands/PrefetchLevelDataCommand.h"
#include "level/Commands/SwitchToGameCommand.h"
#include "level/Commands/SwitchToLobbyCommand.h"
#include "lobby/Commands/LobbySceneStartCommand.h"
#include "lobby/Commands/OpenEditProfileWindowCommand.h"
#include "lobby/Commands/ReloadLobbySceneAfterUnpauseCommand.h"
#include "lobby/Commands/TakeLocationRewardCommand.h"
#include "lobby/Commands/TakeMovesChestRewardCommand.h"
#include "lobby/Commands/TakeWelcomeBonusCommand.h"
#include "lobby/DailyBonus/DailyBonusSignals.h"
#include "lobby/DailyBonus/TakeAdditionalDailyBonusCommand.h"
#include "lobby/DailyBonus/TakeDailyBonusCommand.h"
#include "lobby/LobbySignals.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "platform/engine/Log.h"

namespace Tidewell::Meta {

namespace {

// Three of these also get a command in BindCommands: RunnableEventStarted,
// OpenEditProfileWindowSignal and SwitchToEditorSignal. The others have no command in this
// installer and are only declared, for parts that fire or subscribe to them.
void DeclareSignals(Inject::Container& c) {
    c.DeclareSignal<Events::RunnableEventStarted>();
    c.DeclareSignal<Offers::OfferUpdateSignal>();
    c.DeclareSignal<Events::RankedEventUpdateSignal>();
    c.DeclareSignal<Game::LevelFetchedSignal>();
    c.DeclareSignal<Game::LevelFetchingErrorSignal>();
    c.DeclareSignal<SwitchMovePanelSignal>();
    c.DeclareSignal<EquipItemSignal>();
    c.DeclareSignal<SetNewActiveBookSignal>();
    c.DeclareSignal<ScrollToCurrentLevel>();
    c.DeclareSignal<CurrentLevelVisibleSignal>();
    c.DeclareSignal<CurrentLevelInvisibleSignal>();
    // The star tournament's windows.
    c.DeclareSignal<Events::OpenEditProfileWindowSignal>();
    // The level editor's entry, the developer panel's.
    c.DeclareSignal<Game::SwitchToEditorSignal>();
}

// Broken map settings leave the lobby without a map rather than dividing by a zero later.
std::shared_ptr<MetaGame> MakeMetaGame(Inject::Container& c) {
    // Resolved at once, while Install runs, so MetaGameSettings must already be obtainable from
    // the container by then.
    auto settings = c.Resolve<MetaGameSettings>();
    if (auto checked = LobbyInstaller::CheckSettings(*settings); !checked) {
        Engine::Log::Error("Unable to use settings resource {0}: {1}", LobbyInstaller::MetaGameResource,
                           checked.Error());
        // An empty model is still bound, so whoever asks the container for MetaGame gets an object
        // and not a failed lookup.
        return std::make_shared<MetaGame>();
    }
    return std::make_shared<MetaGame>(*settings);
}

// In the order of the lobby's table.
void BindCommands(Inject::Container& c) {
    c.BindSignal<SceneAppearSignal>().ToCommand<TrackUsageCommand>();
    // Seven commands answer the scene's start, beginning with LobbySceneStartCommand. They are
    // kept in the order bound, so moving a line among them changes the start sequence.
    c.BindSignal<SceneStartSignal>().ToCommand<LobbySceneStartCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<Audio::LoadAudioStateCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<Offers::TryAddOfferCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<Events::SyncRankedEventsCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<ScheduleRefillLivesNotificationCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<ScheduleDailyBonusNotificationCommand>();
    c.BindSignal<SceneStartSignal>().ToCommand<ScheduleRetantionNotificationsCommand>();
    // Two commands answer a return from pause, with the lobby's reload command ahead of the
    // ranked-events sync.
    c.BindSignal<ApplicationUnpauseSignal>().ToCommand<ReloadLobbySceneAfterUnpauseCommand>();
    c.BindSignal<ApplicationUnpauseSignal>().ToCommand<Events::SyncRankedEventsCommand>();
    c.BindSignal<ReloadSceneSignal>().ToCommand<ReloadSceneCommand>();
    c.BindSignal<Game::SwitchToLobbySignal>().ToCommand<Game::SwitchToLobbyCommand>();
    c.BindSignal<Audio::ToggleEffectsStateSignal>().ToCommand<Audio::ToggleEffectsStateCommand>();
    c.BindSignal<Audio::ToggleMusicStateSignal>().ToCommand<Audio::ToggleMusicStateCommand>();
    c.BindSignal<SwitchSceneSignal>().ToCommand<SwitchSceneCommand>();
    c.BindSignal<BuyLivesSignal>().ToCommand<BuyLivesCommand>();
    c.BindSignal<Purchasing::BuyStoreProductSignal>().ToCommand<Purchasing::BuyStoreProductCommand>();
    c.BindSignal<Purchasing::BuyPiggyBankSignal>().ToCommand<Purchasing::BuyPiggyBankCommand>();
    c.BindSignal<TakeMovesChestRewardSignal>().ToCommand<TakeMovesChestRewardCommand>();
    c.BindSignal<TakeDailyBonusSignal>().ToCommand<TakeDailyBonusCommand>();
    c.BindSignal<TakeAdditionalDailyBonusSignal>().ToCommand<TakeAdditionalDailyBonusCommand>();
    c.BindSignal<TakeWelcomeBonusSignal>().ToCommand<TakeWelcomeBonusCommand>();
    c.BindSignal<Game::PrefetchLevelDataSignal>().ToCommand<Game::PrefetchLevelDataCommand>();
    c.BindSignal<Game::SwitchToGameSignal>().ToCommand<Game::SwitchToGameCommand>();
    c.BindSignal<Game::SwitchToEditorSignal>().ToCommand<LevelEditor::SwitchToEditorCommand>();
    c.BindSignal<Events::TakeEventRewardSignal>().ToCommand<Events::TakeEventRewardCommand>();
    c.BindSignal<Events::TryStartRunnableEventSignal>().ToCommand<Events::TryStartRunnableEventCommand>();
    // The binding does not look at the kind of event: this command is run for any
    // RunnableEventStarted.
    c.BindSignal<Events::RunnableEventStarted>().ToCommand<Events::UnlimitedMadnessEventStartedCommand>();
    c.BindSignal<Offers::OfferBoughtSignal>().ToCommand<Offers::HideOfferCommand>();
    c.BindSignal<UpdateUserProfileSignal>().ToCommand<UpdateUserProfileCommand>();
    c.BindSignal<SwitchLocaleSignal>().ToCommand<SwitchLocaleCommand>();
    c.BindSignal<TakeLocationRewardSignal>().ToCommand<TakeLocationRewardCommand>();
    // Nothing in the lobby fires it; it buys as in a level, with nothing to arm.
    c.BindSignal<Game::BuyBoosterSignal>().ToCommand<Game::BuyBoosterCommand>();
    // The third way to the same command, after scene start and unpause: other code can ask for a
    // sync by firing this signal.
    c.BindSignal<Events::SyncRankedEventsSignal>().ToCommand<Events::SyncRankedEventsCommand>();
    // The star tournament's windows.
    c.BindSignal<Events::OpenEditProfileWindowSignal>().ToCommand<OpenEditProfileWindowCommand>();
}

}  // namespace

// Stops at the first problem and returns its message; the default result at the end means the
// settings are accepted. It changes nothing, so it can be called on any settings before a model is
// made.
Json::Result LobbyInstaller::CheckSettings(const MetaGameSettings& settings) {
    // Has to come first, because front() on an empty vector is undefined behaviour.
    if (settings.LocationCards.empty()) return Json::Result::Failure("LocationCards: no location");
    // Only the first location must have levels. A later one may hold 0, since the loop below
    // refuses just negative counts.
    if (settings.LocationCards.front().LevelsCount <= 0)
        return Json::Result::Failure("LocationCards[0].LevelsCount: must be positive");
    // The map makes a chip for every configured level: no more than a chain holds.
    constexpr int most = Game::LevelsManifest::MaxLevels;
    // Levels of the locations accepted so far; it stays between 0 and most on every pass.
    int total = 0;
    for (std::size_t i = 0; i < settings.LocationCards.size(); ++i) {
        const int count = settings.LocationCards[i].LevelsCount;
        // Refused before the sum is touched: a negative count would lower the total and let later
        // locations slip past the limit.
        if (count < 0)
            return Json::Result::Failure(fmt::format("LocationCards[{0}].LevelsCount: {1} is negative", i, count));
        // Compares with the room left instead of adding first, as total + count could overflow an
        // int for a huge configured count. If most were 100 and total 90, a count of 10 would pass
        // and 11 would be refused.
        if (count > most - total)
            return Json::Result::Failure(fmt::format(
                "LocationCards[{0}].LevelsCount: {1} takes the locations past the {2} levels a chain can hold", i,
                count, most));
        total += count;
    }
    return {};
}

// The scene kernel's signals go in first, then the lobby's own, and the command table comes last,
// when the model and the shared services are bound.
void LobbyInstaller::Install(Inject::Container& container) {
    SceneSignalKernelInstaller::Install(container);
    DeclareSignals(container);
    // The model is built here and bound as an instance, so everything in this lobby shares one
    // MetaGame and a settings error is logged during installation.
    container.BindInstance(MakeMetaGame(container));
    // One shared object as well, so that all who take it from this container work with the same
    // flight.
    container.BindInstance(std::make_shared<Purchasing::LevelRewardFlight>());
    container.Bind<DevTools::DevToolServices>();
    BindCommands(container);
}

}  // namespace Tidewell::Meta
