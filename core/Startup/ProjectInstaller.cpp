#include "core/Startup/ProjectInstaller.h"

#include "board/GameSettings.h"
#include "commerce/OffersManagerSettings.h"
#include "commerce/PurchaseManagerSettings.h"
#include "core/Audio/AudioPlayerInstaller.h"
#include "core/Audio/SoundsSetting.h"
#include "core/Localization/LocalizationServiceInstaller.h"
#include "core/RoutineRunner/RoutineRunnerInstaller.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/SettingsReader.h"
#include "core/Signals/ProjectSignals.h"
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
#include "online/OnlineSettings.h"
#include "online/Tallybird/ActivateTallybirdCommand.h"
#include "online/Tallybird/InitializeTallybirdCommand.h"
#include "online/Tallybird/TallybirdInstaller.h"
#include "online/TWSAnalytics/InitializeTWSAnalyticsCommand.h"
#include "online/TWSAnalytics/TWSAnalyticsInstaller.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "online/RealTimeInstaller.h"

namespace Tidewell {

template <class Settings>
std::shared_ptr<Settings> ProjectInstaller::LoadSettingsResource(const Engine::Resources& resources,
                                                                 std::string_view path) {
    auto text = resources.LoadText(path);
    if (!text) throw SettingsResourceError("Unable to load settings resource " + std::string(path) + ": " + text.Error());
    auto settings = std::make_shared<Settings>();
    if (auto result = ReadSettings(text.Value(), *settings); !result)
        throw SettingsResourceError("Unable to load settings resource " + std::string(path) + ": " + result.Error());
    return settings;
}

namespace {

// The analytics clients, the attribution service and their start-up commands. Their rows in the full
// composition: installers 11 (Tallybird), 12 (TWS analytics) and 14 (AFManager); the logger beside the
// profile repository; commands 7 and 8 (after the profile load), 11 (before the social bridge's
// activation), 13 (the last start-up command) and 14.
void InstallAnalytics(Inject::Container& container, Engine::Node& root, const Engine::Resources& resources) {
    container.BindInstance(ProjectInstaller::LoadSettingsResource<AnalyticsSettings>(resources, "Config/Analytics"));
    // No build talks to the attribution service yet: the local one reports its data as failed at once.
    auto attribution = std::make_shared<Attribution::LocalAttributionSdk>();
    container.BindInstanceAs<Attribution::IAttributionSdk>(attribution);

    Tallybird::TallybirdInstaller::Install(container);
    TWSAnalytics::TWSAnalyticsInstaller::Install(container);
    EventLogger::AFManagerInstaller::Install(container, root, attribution);
    container.Bind<EventLogger::AppsFlyerEventLogger>();

    container.BindSignal<ApplicationStartSignal>().ToCommand<Tallybird::InitializeTallybirdCommand>();
    container.BindSignal<ApplicationStartSignal>().ToCommand<TWSAnalytics::InitializeTWSAnalyticsCommand>();
    container.BindSignal<ApplicationUnpauseSignal>().ToCommand<Tallybird::ActivateTallybirdCommand>();
    container.BindSignal<ApplicationStartSignal>().ToCommand<EventLogger::InitializeAppsflyerCommand>();
    container.BindSignal<PlayerCheaterUpdateSignal>().ToCommand<Tallybird::ActivateTallybirdCommand>();
}

}  // namespace

void ProjectInstaller::InstallBindings(Inject::Container& container, Engine::Node& root) {
    using namespace Tidewell::Events;
    const auto& resources = *container.Resolve<Engine::Resources>();

    // 1. The settings resources.
    auto application = LoadSettingsResource<ApplicationSettings>(resources, "Config/Application");
    auto sounds = LoadSettingsResource<Audio::SoundsSetting>(resources, "Config/Sounds");
    auto game = LoadSettingsResource<Game::GameSettings>(resources, "Config/Game");
    application->Game = *game;
    auto metaGame = LoadSettingsResource<Meta::MetaGameSettings>(resources, "Config/MetaGame");
    application->MetaGame = *metaGame;
    auto products = LoadSettingsResource<Purchasing::PurchaseManagerSettings>(resources, "Config/Products");
    auto offers = LoadSettingsResource<Offers::OffersManagerSettings>(resources, "Config/Offers");
    auto piggyBank = LoadSettingsResource<PiggyBankEventSettings>(resources, "Config/PiggyBankEvent");
    auto saleChain = LoadSettingsResource<SaleChainEventSettings>(resources, "Config/SaleChainEvent");
    auto starTournament = LoadSettingsResource<StarTournamentEventSettings>(resources, "Config/StarTournamentEvent");
    auto scoreTournament = LoadSettingsResource<ScoreTournamentEventSettings>(resources, "Config/ScoreTournamentEvent");
    auto cascadingAward = LoadSettingsResource<CascadingAwardEventSettings>(resources, "Config/CascadingAwardEvent");
    auto luckyCamera = LoadSettingsResource<LuckyCameraEventSettings>(resources, "Config/LuckyCameraEvent");
    auto race = LoadSettingsResource<RaceEventSettings>(resources, "Config/RaceEvent");
    // The addresses of the outside services.
    auto online = LoadSettingsResource<OnlineSettings>(resources, "Config/Online");

    // 2. The services, in their order.
    ProjectSignalsKernelInstaller::Install(container, root);
    Audio::AudioPlayerInstaller::Install(container, root);
    RealTimeInstaller::Install(container);
    RoutineRunner::RoutineRunnerInstaller::Install(container, root);
    Localization::LocalizationServiceInstaller::Install(
        container, std::shared_ptr<LocalizationSettings>(application, &application->Localization));

    // 4. The project signals.
    container.DeclareSignal<PushWindowSignal>().PerScene();
    container.DeclareSignal<PopWindowSignal>().PerScene();
    container.DeclareSignal<TransitionOverlayShowSignal>();
    container.DeclareSignal<TransitionOverlayHideSignal>();
    container.DeclareSignal<PlayerProfileLoadedSignal>();
    container.DeclareSignal<PlayerProfileLoadingFailedSignal>();
    container.DeclareSignal<SocialAPIInitializedSignal>();
    container.DeclareSignal<SocialAPIInitializationFailedSignal>();
    container.DeclareSignal<HardCurrencyUpdateSignal>().PerScene();
    container.DeclareSignal<HardCurrencyLackSignal>().PerScene();
    container.DeclareSignal<NetworkLackSignal>().PerScene();
    container.DeclareSignal<PlayerLevelUpdateSignal>().PerScene();
    container.DeclareSignal<PlayerHealthUpdateSignal>().PerScene();
    container.DeclareSignal<PlayerHealthLackSignal>().PerScene();
    container.DeclareSignal<PlayerExperienceUpdateSignal>().PerScene();
    container.DeclareSignal<PlayerPuzzleProgressUpdateSignal>().PerScene();
    container.DeclareSignal<EffectsStateUpdateSignal>().PerScene();
    container.DeclareSignal<MusicStateUpdateSignal>().PerScene();
    container.DeclareSignal<RestartMusicSignal>().PerScene();
    container.DeclareSignal<ItemBoughtSignal>().PerScene();
    container.DeclareSignal<MovesChestUpdateSignal>().PerScene();
    container.DeclareSignal<TutorialStartedSignal>().PerScene();
    container.DeclareSignal<TutorialFinishedSignal>().PerScene();
    container.DeclareSignal<PlayerCheaterUpdateSignal>();
    container.DeclareSignal<StoreProductBoughtStartSignal>();
    container.DeclareSignal<FacebookLogingStartedSignal>();
    container.DeclareSignal<FacebookLoggedInSignal>();
    container.DeclareSignal<FacebookLogingFailedSignal>();
    container.DeclareSignal<FacebookLoggedOutSignal>();
    container.DeclareSignal<ShowSpinnerSignal>().PerScene();
    container.DeclareSignal<HideSpinnerSignal>().PerScene();

    // 5. The settings, each under its own type.
    container.BindInstance(application);
    container.BindInstance(game);
    container.BindInstance(metaGame);
    container.BindInstance(piggyBank);
    container.BindInstance(saleChain);
    container.BindInstance(starTournament);
    container.BindInstance(scoreTournament);
    container.BindInstance(cascadingAward);
    container.BindInstance(luckyCamera);
    container.BindInstance(race);
    container.BindInstance(sounds);
    container.BindInstance(online);
    // The purchase and offers settings are read (a broken file stops the start) and bound for their one
    // consumer when the purchase manager and the offers manager exist.
    (void)products;
    (void)offers;

    // 6. Each scene gets its own interface state.
    container.Bind<ViewState>().PerScene();

    // 7. The project commands.
    container.BindSignal<ApplicationStartSignal>().ToCommand<ConfigureApplicationCommand>();

    // 8. Analytics and attribution.
    InstallAnalytics(container, root, resources);
}

}  // namespace Tidewell
