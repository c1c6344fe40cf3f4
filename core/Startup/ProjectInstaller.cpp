/*
 * Fills the project container in one pass through a short-lived installer object, whose steps
 * share the container, the root node and the application settings. The first three steps read the
 * settings, preload the scenes' layouts and measure the database paths; the layout and path checks
 * throw std::runtime_error, so a bad assets or data folder ends the start before a service is
 * installed. The later steps bind services, signals and models, and last tie signals to commands.
 * An exception from here travels up to the preloading bootstrap, which logs it and quits.
 */
#include "core/Startup/ProjectInstaller.h"
#include "core/Startup/SettingsResources.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "commerce/InitializePurchaseManagerCommand.h"
#include "commerce/Offers/OffersManagerInstaller.h"
#include "commerce/PaymentsValidation/PaymentsValidationManagerInstaller.h"
#include "commerce/PaymentsValidation/SQLiteEventsDataRepository.h"
#include "commerce/PurchaseManager.h"
#include "commerce/PurchaseManagerInstaller.h"
#include "core/Audio/AudioPlayerInstaller.h"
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
#include "core/Preloading/PreloadingScene.h"
#include "core/Random/GameplayRandom.h"
#include "core/RoutineRunner/RoutineRunnerInstaller.h"
#include "core/Scenes/LogSceneAppearCommand.h"
#include "core/Scenes/TransitionScene.h"
#include "core/Settings/ApplicationSettings.h"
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
#include "devtools/Panels/GUIAudioTool.h"
#include "events/Manager/EventsManagerInstaller.h"
#include "events/Manager/InitializeEventsManagerCommand.h"
#include "level/Scene/GameScene.h"
#include "lobby/Scene/LobbyScene.h"
#include "online/AppsFlyer/AFManagerInstaller.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "online/AppsFlyer/InitializeAppsflyerCommand.h"
#include "online/InitializeMobileServicesCommand.h"
#include "online/MobileServicesInstaller.h"
#include "online/RealTimeInstaller.h"
#include "online/TWSAnalytics/InitializeTWSAnalyticsCommand.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/TWSAnalytics/TWSAnalyticsInstaller.h"
#include "online/Tallybird/ActivateTallybirdCommand.h"
#include "online/Tallybird/InitializeTallybirdCommand.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "online/Tallybird/TallybirdInstaller.h"
#include "online/UpdatesManagerInstaller.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Ref.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/storage/DatabasePathLimit.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell {

// Both references must outlive the installer; it lives only for the one InstallBindings call.
ProjectInstaller::ProjectInstaller(Inject::Container& container, Engine::Node& root)
    : _container(container), _root(root) {}

ProjectInstaller::~ProjectInstaller() = default;

// The order carries dependencies: ReadSettingsResources fills _application, which InstallServices
// dereferences for the localization settings, so swapping the two would read through a null
// pointer. The installer is a local and is gone on return, so nothing that is bound or queued here
// may keep a pointer to it.
void ProjectInstaller::InstallBindings(Inject::Container& container, Engine::Node& root) {
    ProjectInstaller installer(container, root);
    installer.ReadSettingsResources();
    installer.ReadSceneLayouts();
    installer.CheckDataFolder();
    installer.InstallServices();
    installer.BindEventLogger();
    installer.DeclareProjectSignals();
    installer.BindModels();
    installer.BindProjectCommands();
}

void ProjectInstaller::ReadSettingsResources() {
    // Engine::Resources must be bound before this runs, which Application does ahead of its call
    // to InstallBindings. The returned settings are held by shared ownership, because
    // InstallServices passes a part of them on.
    _application = SettingsResources::Install(_container, *_container.Resolve<Engine::Resources>());
}

// A scene whose own layout does not load has no interface (a level without its result window and no way
// back), so those files stop the start as a broken settings resource does. They are kept for the scenes.
void ProjectInstaller::ReadSceneLayouts() {
    auto layouts = _container.Resolve<UI::LayoutLoader>();
    // The first layout that fails ends the loop, so with two broken files the error names only the
    // earlier one. The level editor's scene has no entry, as it registers without a layout loader.
    // The loader resolved above is the same instance that the scenes were registered with.
    for (const char* name : {PreloadingScene::Layout, TransitionScene::Layout, Meta::LobbyScene::Layout,
                             Game::GameScene::Layout, Game::GameScene::BattleLayout}) {
        if (auto read = layouts->Preload(name); !read)
            throw std::runtime_error("Unable to load scene layout " + std::string(name) + ": " + read.Error());
    }
}

// Every database of the game lives in the data folder. SQLite opens none whose path is too long, and each
// would fail on its own for the whole run: such a folder is one error at the start instead.
void ProjectInstaller::CheckDataFolder() {
    // This is the folder Application opened, so a path chosen by option and the platform's default
    // one are both measured.
    const auto& data = _container.Resolve<Engine::Folders>()->Data();
    for (const std::string_view name :
         {std::string_view(TWSAnalytics::Service::DatabaseFileName),
          std::string_view(Tallybird::Service::DatabaseFileName),
          std::string_view(PaymentsValidation::SQLiteEventsDataRepository::DatabaseFileName)}) {
        // Folder and file name are measured together, so the same folder can pass for a short name
        // and fail for a longer one. If the limit were 500 bytes, a folder of 490 with the
        // separator and a name of 9 would make 500 and pass, while a name of 10 would make 501 and
        // stop the start. A new database in the data folder needs its name in the list above to be
        // covered.
        if (Storage::DatabasePathLimit::Fits(data / name)) continue;
        const std::size_t most = Storage::DatabasePathLimit::MaxBytes();
        throw std::runtime_error(fmt::format(
            "The data folder's path is too long for the game's databases: {0} bytes with \"{1}\", at most {2} "
            "can be opened; choose a shorter data folder (--data-dir). The folder: {3}",
            (data / name).native().size(), name, most, data.string()));
    }
}

// The long-lived services, in their order.
void ProjectInstaller::InstallServices() {
    ProjectSignalsKernelInstaller::Install(_container, _root);
    Audio::AudioPlayerInstaller::Install(_container, _root);
    RealTimeInstaller::Install(_container);
    RoutineRunner::RoutineRunnerInstaller::Install(_container, _root);
    PaymentsValidation::PaymentsValidationManagerInstaller::Install(_container);
    Purchasing::PurchaseManagerInstaller::Install(_container);
    Offers::OffersManagerInstaller::Install(_container);
    Events::EventsManagerInstaller::Install(_container);
    // This shared_ptr points at the Localization member but shares ownership of the whole
    // ApplicationSettings. Whoever holds it keeps all the settings alive, also after this
    // installer has dropped its own pointer. A separate shared_ptr made from the member's address
    // alone would try to delete a part of a larger object.
    Localization::LocalizationServiceInstaller::Install(
        _container, std::shared_ptr<LocalizationSettings>(_application, &_application->Localization));
    MobileServices::UpdatesManagerInstaller::Install(_container);
    Tallybird::TallybirdInstaller::Install(_container);
    TWSAnalytics::TWSAnalyticsInstaller::Install(_container);
    MobileServices::MobileServicesInstaller::Install(_container);
    // No build talks to the attribution service: the local one reports its data as failed at once.
    auto attribution = std::make_shared<Attribution::LocalAttributionSdk>();
    // The same object is bound here and handed to the AppsFlyer installer below, so a class that
    // resolves the interface and the manager work with one instance.
    _container.BindInstanceAs<Attribution::IAttributionSdk>(attribution);
    EventLogger::AFManagerInstaller::Install(_container, _root, attribution);
    _container.Bind<LinkOpener>();
    // No build reaches a device's notifications: the local service keeps what is scheduled.
    _container.BindInstanceAs<Notify::INotificationService>(std::make_shared<Notify::LocalNotificationService>());
    _container.Bind<Notifications>();
    // The sound inspector lists the sources the audio player makes on this object.
    Engine::Ref<DevTools::GUIAudioTool> inspector(_root.AddComponent<DevTools::GUIAudioTool>());
    // The start step can run after this installer is gone, so its lambda must not reach the
    // container through the _container member, which would capture this. A local reference
    // captured by reference refers to the container itself and stays valid when this method
    // returns.
    Inject::Container& container = _container;
    // Injection is put off to a start step because signals and models are bound only by the later
    // steps; injecting the inspector right here would work on a half-filled container.
    container.AddStartStep(
        0,
        [&container, inspector] {
            // Get can give null, and the step then does nothing.
            if (DevTools::GUIAudioTool* tool = inspector.Get()) container.Inject(*tool);
        },
        [] { return std::string("the sound inspector"); });
}

// The logger is only half of it: the player repository is bound here too, to the version that uses
// preferences. Dropping this step along with the logger would also leave IPlayerRepository without
// this binding.
void ProjectInstaller::BindEventLogger() {
    _container.Bind<EventLogger::AppsFlyerEventLogger>();
    _container.Bind<IPlayerRepository, PreferencesPlayerRepository>();
}

// A signal marked PerScene has its own instance in each scene; one without the mark is shared by
// the whole project. Moving a signal from one kind to the other changes who hears it, even though
// the code that fires it stays the same.
void ProjectInstaller::DeclareProjectSignals() {
    _container.DeclareSignal<PushWindowSignal>().PerScene();
    _container.DeclareSignal<PopWindowSignal>().PerScene();
    _container.DeclareSignal<TransitionOverlayShowSignal>();
    _container.DeclareSignal<TransitionOverlayHideSignal>();
    _container.DeclareSignal<LoadPlayerProfileSignal>();
    // This one has to stay shared: at a quit, Application resolves it from the project container
    // and asks WasFired to decide whether there is a loaded profile to save.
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
    _container.DeclareSignal<PlayerHealthUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerLevelUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerHealthLackSignal>().PerScene();
    _container.DeclareSignal<BoosterLackSignal>().PerScene();
    _container.DeclareSignal<PlayerBoostersUpdateSignal>().PerScene();
    _container.DeclareSignal<PlayerPayerTypeUpdateSignal>().PerScene();
    _container.DeclareSignal<EffectsStateUpdateSignal>().PerScene();
    _container.DeclareSignal<MusicStateUpdateSignal>().PerScene();
    _container.DeclareSignal<RestartMusicSignal>().PerScene();
    _container.DeclareSignal<ItemBoughtSignal>().PerScene();
    _container.DeclareSignal<MovesChestUpdateSignal>().PerScene();
    _container.DeclareSignal<TutorialStartedSignal>().PerScene();
    _container.DeclareSignal<TutorialFinishedSignal>().PerScene();
    _container.DeclareSignal<PlayerCheaterUpdateSignal>();
    // Purchases and Facebook logins report through project-wide signals, so a result that arrives
    // after a scene change still goes to the same signal object as before it.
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

// The profile (also as the analytics clients read it), the rules' random source and each scene's own
// interface state.
void ProjectInstaller::BindModels() {
    _container.Bind<Player>();
    _container.Bind<GameplayRandom>();
    // With two types, the first is what other classes ask for and the second is the class that
    // serves it; with one type, the class is asked for by its own name.
    _container.Bind<Game::ILevelDataManager, Game::LevelDataManager>();
    _container.Bind<IPlayerProfile, PlayerProfile>();
    // A new scene starts with a fresh ViewState, while the models above carry their contents from
    // one scene to the next.
    _container.Bind<ViewState>().PerScene();
}

// Commands of one signal run in binding order.
void ProjectInstaller::BindProjectCommands() {
    _container.BindSignal<ApplicationStartSignal>().ToCommand<ConfigureApplicationCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<MobileServices::InitializeMobileServicesCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<InitializeFacebookCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<Purchasing::InitializePurchaseManagerCommand>();
    // The same command also answers LoadPlayerProfileSignal below, so a load can be asked for
    // again after the start. Here it comes after the purchase manager's command and before the one
    // for the events manager.
    _container.BindSignal<ApplicationStartSignal>().ToCommand<LoadPlayerProfileCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<Events::InitializeEventsManagerCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<Tallybird::InitializeTallybirdCommand>();
    _container.BindSignal<ApplicationStartSignal>().ToCommand<TWSAnalytics::InitializeTWSAnalyticsCommand>();
    _container.BindSignal<LoadPlayerProfileSignal>().ToCommand<LoadPlayerProfileCommand>();
    // Application fires this signal from its destructor too, right before the project container
    // ends, so the command cannot count on its services being there in a later frame.
    _container.BindSignal<SavePlayerProfileSignal>().ToCommand<SavePlayerProfileCommand>();
    // Activation has two triggers, a resume here and a change of the cheater state below, so this
    // command can run many times in one session.
    _container.BindSignal<ApplicationUnpauseSignal>().ToCommand<Tallybird::ActivateTallybirdCommand>();
    _container.BindSignal<ApplicationUnpauseSignal>().ToCommand<ActivateFacebookCommand>();
    // Although it stands among other signals' bindings, this is the ninth and last command of
    // ApplicationStartSignal, after the analytics one. Only the order among bindings of the same
    // signal counts.
    _container.BindSignal<ApplicationStartSignal>().ToCommand<EventLogger::InitializeAppsflyerCommand>();
    _container.BindSignal<PlayerCheaterUpdateSignal>().ToCommand<Tallybird::ActivateTallybirdCommand>();
    // The command runs at each pause, not once per session, so it meets whatever an earlier pause
    // scheduled.
    _container.BindSignal<ApplicationPauseSignal>().ToCommand<ScheduleRefillLivesNotificationCommand>();
    _container.BindSignal<MailToSignal>().ToCommand<MailToCommand>();
    _container.BindSignal<SceneAppearSignal>().ToCommand<LogSceneAppearCommand>();
    _container.BindSignal<LogInUsingFacebookSignal>().ToCommand<LogInUsingFacebookCommand>();
    _container.BindSignal<LogOutFacebookSignal>().ToCommand<LogOutFacebookCommand>();
}

}  // namespace Tidewell
