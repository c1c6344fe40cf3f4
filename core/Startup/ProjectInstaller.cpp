#include "core/Startup/ProjectInstaller.h"

#include <filesystem>
#include <system_error>

#include "board/GameSettings.h"
#include "commerce/InitializePurchaseManagerCommand.h"
#include "commerce/OffersManagerSettings.h"
#include "commerce/PaymentsValidation/PaymentsValidationManagerInstaller.h"
#include "commerce/PurchaseManager.h"
#include "commerce/PurchaseManagerInstaller.h"
#include "commerce/PurchaseManagerSettings.h"
#include "core/Audio/AudioPlayerInstaller.h"
#include "core/Audio/SoundsSetting.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Levels/LevelDataManager.h"
#include "core/Localization/LocalizationServiceInstaller.h"
#include "core/Notifications/Notifications.h"
#include "core/Notifications/ScheduleRefillLivesNotificationCommand.h"
#include "core/Platform/LinkOpener.h"
#include "core/Platform/MailToCommand.h"
#include "core/Platform/MailToSignal.h"
#include "core/Player/LoadPlayerProfileCommand.h"
#include "core/Player/Player.h"
#include "core/Player/PlayerProfile.h"
#include "core/Player/PreferencesPlayerRepository.h"
#include "core/Player/SavePlayerProfileCommand.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/RoutineRunner/RoutineRunnerInstaller.h"
#include "core/Scenes/LogSceneAppearCommand.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/SettingsCheck.h"
#include "core/Settings/SettingsReader.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Social/ActivateFacebookCommand.h"
#include "core/Social/FacebookSignals.h"
#include "core/Social/InitializeFacebookCommand.h"
#include "core/Social/LogInUsingFacebookCommand.h"
#include "core/Social/LogOutFacebookCommand.h"
#include "core/Startup/ConfigureApplicationCommand.h"
#include "core/Startup/ProjectSignalsKernelInstaller.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/CascadingAwardEventSettings.h"
#include "events/LuckyCameraEventSettings.h"
#include "events/PiggyBankEventSettings.h"
#include "events/RaceEventSettings.h"
#include "events/SaleChainEventSettings.h"
#include "events/ScoreTournamentEventSettings.h"
#include "events/StarTournamentEventSettings.h"
#include "lobby/MetaGameSettings.h"
#include "online/AnalyticsSettings.h"
#include "online/AppsFlyer/AFManagerInstaller.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "online/AppsFlyer/InitializeAppsflyerCommand.h"
#include "online/InitializeMobileServicesCommand.h"
#include "online/MobileServicesInstaller.h"
#include "online/OnlineSettings.h"
#include "online/RealTimeInstaller.h"
#include "online/TWSAnalytics/InitializeTWSAnalyticsCommand.h"
#include "online/TWSAnalytics/TWSAnalyticsInstaller.h"
#include "online/Tallybird/ActivateTallybirdCommand.h"
#include "online/Tallybird/InitializeTallybirdCommand.h"
#include "online/Tallybird/TallybirdInstaller.h"
#include "online/UpdatesManagerInstaller.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/notifications/LocalNotificationService.h"

namespace Tidewell {

template <class Settings>
std::shared_ptr<Settings> ProjectInstaller::LoadSettingsResource(const Engine::Resources& resources,
                                                                 std::string_view path) {
    auto fail = [&](const std::string& why) {
        return SettingsResourceError("Unable to load settings resource " + std::string(path) + ": " + why);
    };
    // Too large a file is refused before it is read into memory.
    if (auto file = resources.Find(path)) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file.Value(), error);
        if (!error && size > MaxSettingsSize)
            throw fail(std::to_string(size) + " bytes, more than the " + std::to_string(MaxSettingsSize) +
                       " a settings resource may hold");
    }
    auto text = resources.LoadText(path);
    if (!text) throw fail(text.Error());
    auto settings = std::make_shared<Settings>();
    if (auto result = ReadSettings(text.Value(), *settings); !result) throw fail(result.Error());
    return settings;
}

struct ProjectInstaller::LoadedSettings {
    std::shared_ptr<ApplicationSettings> application;
    std::shared_ptr<Audio::SoundsSetting> sounds;
    std::shared_ptr<Game::GameSettings> game;
    std::shared_ptr<Meta::MetaGameSettings> metaGame;
    std::shared_ptr<Purchasing::PurchaseManagerSettings> products;
    std::shared_ptr<Offers::OffersManagerSettings> offers;
    std::shared_ptr<Events::PiggyBankEventSettings> piggyBank;
    std::shared_ptr<Events::SaleChainEventSettings> saleChain;
    std::shared_ptr<Events::StarTournamentEventSettings> starTournament;
    std::shared_ptr<Events::ScoreTournamentEventSettings> scoreTournament;
    std::shared_ptr<Events::CascadingAwardEventSettings> cascadingAward;
    std::shared_ptr<Events::LuckyCameraEventSettings> luckyCamera;
    std::shared_ptr<Events::RaceEventSettings> race;
    // The addresses and keys of the outside services.
    std::shared_ptr<OnlineSettings> online;
    std::shared_ptr<AnalyticsSettings> analytics;
};

ProjectInstaller::ProjectInstaller(Inject::Container& container, Engine::Node& root)
    : _container(container), _root(root), _settings(std::make_unique<LoadedSettings>()) {}

ProjectInstaller::~ProjectInstaller() = default;

void ProjectInstaller::InstallBindings(Inject::Container& container, Engine::Node& root) {
    ProjectInstaller installer(container, root);
    installer.ReadSettingsResources();
    installer.InstallServices();
    installer.BindEventLogger();
    installer.DeclareProjectSignals();
    installer.BindSettings();
    installer.BindModels();
    installer.BindProjectCommands();
}

void ProjectInstaller::ReadSettingsResources() {
    using namespace Tidewell::Events;
    const auto& resources = *_container.Resolve<Engine::Resources>();
    auto& s = *_settings;
    s.application = LoadSettingsResource<ApplicationSettings>(resources, "Config/Application");
    if (auto checked = SettingsCheck::Check(*s.application); !checked)
        throw SettingsResourceError("Unable to load settings resource Config/Application: " + checked.Error());
    s.sounds = LoadSettingsResource<Audio::SoundsSetting>(resources, "Config/Sounds");
    s.game = LoadSettingsResource<Game::GameSettings>(resources, "Config/Game");
    s.application->Game = *s.game;
    s.metaGame = LoadSettingsResource<Meta::MetaGameSettings>(resources, "Config/MetaGame");
    s.application->MetaGame = *s.metaGame;
    s.products = LoadSettingsResource<Purchasing::PurchaseManagerSettings>(resources, "Config/Products");
    s.offers = LoadSettingsResource<Offers::OffersManagerSettings>(resources, "Config/Offers");
    s.piggyBank = LoadSettingsResource<PiggyBankEventSettings>(resources, "Config/PiggyBankEvent");
    s.saleChain = LoadSettingsResource<SaleChainEventSettings>(resources, "Config/SaleChainEvent");
    s.starTournament = LoadSettingsResource<StarTournamentEventSettings>(resources, "Config/StarTournamentEvent");
    s.scoreTournament = LoadSettingsResource<ScoreTournamentEventSettings>(resources, "Config/ScoreTournamentEvent");
    s.cascadingAward = LoadSettingsResource<CascadingAwardEventSettings>(resources, "Config/CascadingAwardEvent");
    s.luckyCamera = LoadSettingsResource<LuckyCameraEventSettings>(resources, "Config/LuckyCameraEvent");
    s.race = LoadSettingsResource<RaceEventSettings>(resources, "Config/RaceEvent");
    s.online = LoadSettingsResource<OnlineSettings>(resources, "Config/Online");
    s.analytics = LoadSettingsResource<AnalyticsSettings>(resources, "Config/Analytics");
}

// The long-lived services, in their order.
void ProjectInstaller::InstallServices() {
    ProjectSignalsKernelInstaller::Install(_container, _root);
    Audio::AudioPlayerInstaller::Install(_container, _root);
    RealTimeInstaller::Install(_container);
    RoutineRunner::RoutineRunnerInstaller::Install(_container, _root);
    PaymentsValidation::PaymentsValidationManagerInstaller::Install(_container);
    Purchasing::PurchaseManagerInstaller::Install(_container);
    Localization::LocalizationServiceInstaller::Install(
        _container,
        std::shared_ptr<LocalizationSettings>(_settings->application, &_settings->application->Localization));
    MobileServices::UpdatesManagerInstaller::Install(_container);
    Tallybird::TallybirdInstaller::Install(_container);
    TWSAnalytics::TWSAnalyticsInstaller::Install(_container);
    MobileServices::MobileServicesInstaller::Install(_container);
    // No build talks to the attribution service: the local one reports its data as failed at once.
    auto attribution = std::make_shared<Attribution::LocalAttributionSdk>();
    _container.BindInstanceAs<Attribution::IAttributionSdk>(attribution);
    EventLogger::AFManagerInstaller::Install(_container, _root, attribution);
    _container.Bind<LinkOpener>();
    // No build reaches a device's notifications: the local service keeps what is scheduled.
    _container.BindInstanceAs<Notify::INotificationService>(std::make_shared<Notify::LocalNotificationService>());
    _container.Bind<Notifications>();
}

void ProjectInstaller::BindEventLogger() {
    _container.Bind<EventLogger::AppsFlyerEventLogger>();
    _container.Bind<IPlayerRepository, PreferencesPlayerRepository>();
}

void ProjectInstaller::DeclareProjectSignals() {
    _container.DeclareSignal<PushWindowSignal>().PerScene();
    _container.DeclareSignal<PopWindowSignal>().PerScene();
    _container.DeclareSignal<TransitionOverlayShowSignal>();
    _container.DeclareSignal<TransitionOverlayHideSignal>();
    _container.DeclareSignal<LoadPlayerProfileSignal>();
    _container.DeclareSignal<PlayerProfileLoadedSignal>();
    _container.DeclareSignal<PlayerProfileLoadingFailedSignal>();
    _container.DeclareSignal<SocialAPIInitializedSignal>();
    _container.DeclareSignal<SocialAPIInitializationFailedSignal>();
    _container.DeclareSignal<HardCurrencyUpdateSignal>().PerScene();
    _container.DeclareSignal<HardCurrencyLackSignal>().PerScene();
    _container.DeclareSignal<HardCurrencyBonusCollectSignal>().PerScene();
    _container.DeclareSignal<HealthBonusCollectSignal>().PerScene();
    _container.DeclareSignal<BoosterBonusCollectSignal>().PerScene();
    _container.DeclareSignal<NetworkLackSignal>().PerScene();
    _container.DeclareSignal<PlayerLevelUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerHealthUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerHealthLackSignal>().PerScene();
    _container.DeclareSignal<PlayerExperienceUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerBoostersUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerPayerTypeUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerPuzzleProgressUpdateSignal>().PerScene();
    _container.DeclareSignal<EffectsStateUpdateSignal>().PerScene();
    _container.DeclareSignal<MusicStateUpdateSignal>().PerScene();
    _container.DeclareSignal<RestartMusicSignal>().PerScene();
    _container.DeclareSignal<ItemBoughtSignal>().PerScene();
    _container.DeclareSignal<MovesChestUpdateSignal>().PerScene();
    _container.DeclareSignal<TutorialStartedSignal>().PerScene();
    _container.DeclareSignal<TutorialFinishedSignal>().PerScene();
    _container.DeclareSignal<PlayerCheaterUpdateSignal>();
    _container.DeclareSignal<StoreProductBoughtStartSignal>();
    _container.DeclareSignal<StoreProductBoughtSuccessSignal>();
    _container.DeclareSignal<StoreProductBoughtFailureSignal>();
    _container.DeclareSignal<FacebookLogingStartedSignal>();
    _container.DeclareSignal<FacebookLoggedInSignal>();
    _container.DeclareSignal<FacebookLogingFailedSignal>();
    _container.DeclareSignal<FacebookLoggedOutSignal>();
    _container.DeclareSignal<ShowSpinnerSignal>().PerScene();
    _container.DeclareSignal<HideSpinnerSignal>().PerScene();
}

// Each settings object under its own type.
void ProjectInstaller::BindSettings() {
    const auto& s = *_settings;
    _container.BindInstance(s.application);
    _container.BindInstance(s.game);
    _container.BindInstance(s.metaGame);
    _container.BindInstance(s.piggyBank);
    _container.BindInstance(s.saleChain);
    _container.BindInstance(s.starTournament);
    _container.BindInstance(s.scoreTournament);
    _container.BindInstance(s.cascadingAward);
    _container.BindInstance(s.luckyCamera);
    _container.BindInstance(s.race);
    _container.BindInstance(s.sounds);
    _container.BindInstance(s.online);
    _container.BindInstance(s.analytics);
    _container.BindInstance(s.products).WhenInjectedInto<Purchasing::PurchaseManager>();
    // The offers settings are read (a broken file stops the start) and bound for their one consumer when the
    // offers manager exists.
}

// The profile (also as the analytics clients read it) and each scene's own interface state.
void ProjectInstaller::BindModels() {
    _container.Bind<Player>();
    _container.Bind<Game::ILevelDataManager, Game::LevelDataManager>();
    _container.Bind<IPlayerProfile, PlayerProfile>();
    _container.Bind<ViewState>().PerScene();
}

// Commands of one signal run in binding order.
void ProjectInstaller::BindProjectCommands() {
    _container.BindSignal<ApplicationStartSignal>().ToCommand<ConfigureApplicationCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<MobileServices::InitializeMobileServicesCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<InitializeFacebookCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<Purchasing::InitializePurchaseManagerCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<LoadPlayerProfileCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<Tallybird::InitializeTallybirdCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<TWSAnalytics::InitializeTWSAnalyticsCommand>();
    _container.BindSignal<LoadPlayerProfileSignal>().ToCommand<LoadPlayerProfileCommand>();
    _container.BindSignal<SavePlayerProfileSignal>().ToCommand<SavePlayerProfileCommand>();
    _container.BindSignal<ApplicationUnpauseSignal>().ToCommand<Tallybird::ActivateTallybirdCommand>();
    _container.BindSignal<ApplicationUnpauseSignal>().ToCommand<ActivateFacebookCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<EventLogger::InitializeAppsflyerCommand>();
    _container.BindSignal<PlayerCheaterUpdateSignal>().ToCommand<Tallybird::ActivateTallybirdCommand>();
    _container.BindSignal<ApplicationPauseSignal>().ToCommand<ScheduleRefillLivesNotificationCommand>();
    _container.BindSignal<MailToSignal>().ToCommand<MailToCommand>();
    _container.BindSignal<SceneAppearSignal>().ToCommand<LogSceneAppearCommand>();
    _container.BindSignal<LogInUsingFacebookSignal>().ToCommand<LogInUsingFacebookCommand>();
    _container.BindSignal<LogOutFacebookSignal>().ToCommand<LogOutFacebookCommand>();
}

}  // namespace Tidewell
