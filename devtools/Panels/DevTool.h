#pragma once
// The developer panel of a scene, drawn with the immediate-mode interface over everything else. It exists
// only for a profile that carries the developer flag when the panel starts: without it the component turns
// itself off for the whole scene. A small "CP" button shows the overlays ("X" hides them); "CHEAT" opens the
// full-screen tabbed panel, whose "Выход" closes it. The tabs edit copies of the live values ("Apply" writes
// a copy back); every opening refills the copies. The lobby's and the game scene's panels derive from it.
// The panel's pass is one GUI pass of Gui::GuiLayer: an exception from a control (the test exception among
// them) is logged there and ends only that pass.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "board/GameSignals.h"
#include "core/Game/BoosterType.h"
#include "core/Localization/LocalizationService.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "core/Views/View.h"
#include "events/IEventsManager.h"
#include "online/Server.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Folders.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/RemoteSettings.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"

namespace Tidewell::Events {
class PiggyBankEvent;
class StarTournamentEvent;
class ScoreTournamentEvent;
class CascadingAwardGameEvent;
class SaleChainEvent;
class BaseRankedEvent;
}  // namespace Tidewell::Events

namespace Tidewell::DevTools {

// What the panels of both scenes are made with, bound in each scene's container.
struct DevToolServices {
    INJECT(DevToolServices(
        std::shared_ptr<Tidewell::Player> player, Inject::Optional<MobileServices::Server> server,
        std::shared_ptr<ApplicationSettings> settings,
        std::shared_ptr<Localization::LocalizationService> localizationService, std::shared_ptr<IRealTime> realTime,
        std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
        std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
        std::shared_ptr<PlayerLevelUpdateSignal> playerLevelUpdateSignal,
        std::shared_ptr<PlayerHealthUpdateSignal> playerHealthUpdateSignal,
        std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
        std::shared_ptr<PlayerCheaterUpdateSignal> playerCheaterUpdateSignal,
        std::shared_ptr<MovesChestUpdateSignal> movesChestUpdateSignal,
        std::shared_ptr<SwitchLocaleSignal> switchLocaleSignal,
        std::shared_ptr<Game::SwitchToGameSignal> switchToGameSignal,
        std::shared_ptr<Game::SwitchToLobbySignal> switchToLobbySignal,
        std::shared_ptr<Events::IEventsManager> eventsManager, std::shared_ptr<Engine::PreferenceStore> preferences,
        std::shared_ptr<Engine::Folders> folders, std::shared_ptr<Engine::RemoteSettings> remoteSettings,
        std::shared_ptr<Game::SwitchToEditorSignal> switchToEditorSignal))
        : Player(std::move(player)), Server(std::move(server)), Settings(std::move(settings)),
          LocalizationService(std::move(localizationService)), RealTime(std::move(realTime)),
          SavePlayerProfile(std::move(savePlayerProfileSignal)),
          HardCurrencyUpdate(std::move(hardCurrencyUpdateSignal)),
          PlayerLevelUpdate(std::move(playerLevelUpdateSignal)),
          PlayerHealthUpdate(std::move(playerHealthUpdateSignal)),
          PlayerBoostersUpdate(std::move(playerBoostersUpdateSignal)),
          PlayerCheaterUpdate(std::move(playerCheaterUpdateSignal)),
          MovesChestUpdate(std::move(movesChestUpdateSignal)), SwitchLocale(std::move(switchLocaleSignal)),
          SwitchToGame(std::move(switchToGameSignal)), SwitchToLobby(std::move(switchToLobbySignal)),
          EventsManager(std::move(eventsManager)), Preferences(std::move(preferences)), Folders(std::move(folders)),
          RemoteSettings(std::move(remoteSettings)), SwitchToEditor(std::move(switchToEditorSignal)) {}

    std::shared_ptr<Tidewell::Player> Player;
    std::shared_ptr<MobileServices::Server> Server;
    std::shared_ptr<ApplicationSettings> Settings;
    std::shared_ptr<Localization::LocalizationService> LocalizationService;
    std::shared_ptr<IRealTime> RealTime;
    std::shared_ptr<SavePlayerProfileSignal> SavePlayerProfile;
    std::shared_ptr<HardCurrencyUpdateSignal> HardCurrencyUpdate;
    std::shared_ptr<PlayerLevelUpdateSignal> PlayerLevelUpdate;
    std::shared_ptr<PlayerHealthUpdateSignal> PlayerHealthUpdate;
    std::shared_ptr<PlayerBoostersUpdateSignal> PlayerBoostersUpdate;
    std::shared_ptr<PlayerCheaterUpdateSignal> PlayerCheaterUpdate;
    std::shared_ptr<MovesChestUpdateSignal> MovesChestUpdate;
    std::shared_ptr<SwitchLocaleSignal> SwitchLocale;
    std::shared_ptr<Game::SwitchToGameSignal> SwitchToGame;
    std::shared_ptr<Game::SwitchToLobbySignal> SwitchToLobby;
    std::shared_ptr<Events::IEventsManager> EventsManager;
    std::shared_ptr<Engine::PreferenceStore> Preferences;
    std::shared_ptr<Engine::Folders> Folders;
    std::shared_ptr<Engine::RemoteSettings> RemoteSettings;
    std::shared_ptr<Game::SwitchToEditorSignal> SwitchToEditor;
};

class DevTool : public View {
public:
    static constexpr std::array<const char*, 8> MainMenuItems = {"Параметры", "Игрок", "Ивенты", "Мета",
                                                                 "Игра",      "Окна",  "Уровни", "Редактор"};
    // The files of the data folder that "Удалить кеш" keeps: rows of purchases not yet verified and of
    // analytics not yet sent are money and reports, not cache.
    static const std::vector<std::string>& KeptDataFiles();

    // The services every panel reads; the scene's panel class injects them with its own.
    void UseServices(const DevToolServices& services);

    void Start() override;
    void OnDestroy() override;

    // Whether the start found the developer flag; false: nothing is drawn in this scene.
    bool Available() const { return _available; }
    bool CheatPanelsActive() const { return _cheatPanelsActive; }
    bool MainPanelActive() const { return _mainPanelActive; }
    int CurrentTabIndex() const { return _currentTabIndex; }
    void SetCurrentTabIndex(int index) { _currentTabIndex = index; }
    float Koeff() const { return _koeff; }

    // The panel's GUI pass (the layer calls it every frame while the component is enabled).
    void OnGUI();

    void ToggleActive();
    void ToggleCheatPanels() { _cheatPanelsActive = !_cheatPanelsActive; }
    void ToggleFastAccessPanelActive() { _fastAccessPanelActive = !_fastAccessPanelActive; }
    void ToggleGeneratorPanel() { _generatorPanelActive = !_generatorPanelActive; }
    void ToggleDebugInfoPanelActive() { _debugPanelActive = !_debugPanelActive; }
    // The interface's events pause for the rest of this frame, so a panel tap does not reach what lies below.
    static void DisableEventSystemForFrame();
    void LoadLobbyScene(const LobbySceneOptions* options);
    void LoadGameScene(const Game::StartGameOptions& options);
    virtual void LoadDefaultValues();

    // Setters of the common and player tabs: a value outside what each accepts changes nothing.
    void SetTimeOffset(int offset);
    void SetLocale(const std::string& locale);
    void SetPlayerCheater(bool cheater);
    void SetPlayerCohort(int cohort);
    void SetPlayerCustomChain(const std::string& chain);
    void SetPlayerLevel(int level);
    void SetPlayerLeague(int league);
    void SetPlayerHealth(int health);
    void SetPlayerStars(int amount);
    void SetPlayerOpenedStarChests(int amount);
    void SetPlayerHardCurrency(int currency);
    void SetPlayerInfinityLivesTime(int time);
    void SetPlayerBoostersAmount(Game::BoosterType type, int amount);
    void SetPiggyBankHardCurrency(int currency);
    void ResetDailyBonus();
    void ResetPlayerTutorialsState();
    void ToggleAudioTool();
    void ToggleFullScreen();
    void SetDeveloperHintsState(bool showDeveloperHints);
    // Erase the stored player and quit.
    void ResetPlayerState();
    // Deletes the data folder's contents but KeptDataFiles(), then quits.
    void DeleteCache();
    void LogPersistanceDataDirectoryFiles();
    [[noreturn]] static void ThrowTestException();

    // Events tab.
    template <class E>
    void ResetEventState();
    void ResetPiggyBankEventState();
    template <class E>
    void FinishEvent();
    void SetEventUserScore(Events::BaseRankedEvent* event, int score);
    static void GenerateFakeLeaderBoard(Events::BaseRankedEvent* event);
    static std::string CalculateLeagueProgress(const Events::BaseRankedEvent* event);

    // The lines of the common tab's clock and notification blocks, as drawn.
    std::string TimeLine() const;
    std::vector<std::string> NotificationLines() const;

    // Edit buffers, public for the tests that type into them as a control would.
    int _timeOffset = 0;
    std::string _playerId;
    bool _playerCheater = false;
    int _playerCohort = 0;
    std::string _playerCustomChain;
    int _playerLevel = 0;
    int _playerLeague = 0;
    int _playerHealth = 0;
    int _playerStars = 0;
    int _playerOpenedStarChests = 0;
    int _playerHardCurrency = 0;
    int _playerInfinityLivesTime = 0;
    int _playerMoneyBoxHardCurrency = 0;
    int _playerBombBoosters = 0;
    int _playerJokerBoosters = 0;
    int _playerRowBoosters = 0;
    int _addCascadingEventChips = 0;
    std::vector<std::string> _availableLocales;
    int _activeLocaleIndex = -1;
    std::string _storeVersion;
    bool _showDeveloperHints = false;
    Events::PiggyBankEvent* _piggyBankEvent = nullptr;
    Events::StarTournamentEvent* _starTournamentEvent = nullptr;
    int _starTournamentUserScore = 0;
    Events::ScoreTournamentEvent* _scoreTournamentEvent = nullptr;
    Events::CascadingAwardGameEvent* _cascadingAwardEvent = nullptr;
    Events::SaleChainEvent* _saleChainEvent = nullptr;

protected:
    virtual bool FastAccessPanel() const { return false; }
    virtual bool GeneratorPanel() const { return false; }
    virtual int DefaultTabIndex() const { return 0; }
    virtual void RenderEventsPrefs();
    virtual void RenderLobbyPrefs();
    virtual void RenderGamePrefs();
    virtual void RenderWindowsPrefs() {}
    virtual void RenderFastAccessPanel() {}
    virtual void RenderGeneratorPanel() {}
    virtual void RenderDebugInfoPanel() {}
    void RenderCommonPrefs();
    void RenderPlayerPrefs();
    static void RenderLevels();
    // The "Редактор" tab: "Открыть редактор" enters the level editor at pattern 0.
    void SwitchToEditor();
    void RenderBoosterControls(const char* title, Game::BoosterType type, int& field);

    // Layout helpers: widths and heights as shares of the screen, a block opened by its label, an integer
    // field (text that does not read as an integer gives 0), and the "Apply" / "Apply&Close" pair.
    float Width(float k) const;
    float Height(float k) const;
    // A button k of the screen wide, or as wide as its label when that is wider.
    ImVec2 ButtonSize(float k, const char* label) const;
    static void Block(const char* label);
    static void Status(const std::string& text);
    // Keeps the next button on the row of the last one when its label fits there.
    static void SameLineIfFits(const char* nextLabel);
    static void IntField(const char* id, int& value);
    static void Int64Field(const char* id, long long& value);
    template <class F>
    void ApplyButtons(const char* id, F apply) {
        ImGui::PushID(id);
        if (ImGui::Button("Apply")) apply();
        ImGui::SameLine();
        if (ImGui::Button("Apply&Close")) {
            apply();
            ToggleActive();
        }
        ImGui::PopID();
    }
    // A row of two choices; true when the pick changed `yes`.
    static bool YesNo(const char* id, bool& yes);

    std::shared_ptr<Tidewell::Player> Player;
    std::shared_ptr<MobileServices::Server> _server;
    std::shared_ptr<ApplicationSettings> Settings;
    std::shared_ptr<Localization::LocalizationService> _localizationService;
    std::shared_ptr<IRealTime> _realTime;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerLevelUpdateSignal> _playerLevelUpdateSignal;
    std::shared_ptr<PlayerHealthUpdateSignal> _playerHealthUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<PlayerCheaterUpdateSignal> _playerCheaterUpdateSignal;
    std::shared_ptr<MovesChestUpdateSignal> _movesChestUpdateSignal;
    std::shared_ptr<SwitchLocaleSignal> _switchLocaleSignal;
    std::shared_ptr<Game::SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<Game::SwitchToLobbySignal> _switchToLobbySignal;
    std::shared_ptr<Events::IEventsManager> _eventsManager;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
    std::shared_ptr<Engine::Folders> _folders;
    std::shared_ptr<Engine::RemoteSettings> _remoteSettings;
    std::shared_ptr<Game::SwitchToEditorSignal> _switchToEditor;

private:
    void DrawMainPanel();
    void SetSceneRaycaster(bool enabled);

    bool _available = false;
    bool _cheatPanelsActive = false;
    bool _mainPanelActive = false;
    bool _fastAccessPanelActive = false;
    bool _generatorPanelActive = false;
    bool _debugPanelActive = false;
    int _currentTabIndex = 0;
    float _koeff = 0;
    static int& SkinUsers();
    static std::pair<ImGuiStyle, float>& BaseSkin();
    bool _skinScaled = false;
    Engine::Connection _pass;
};

}  // namespace Tidewell::DevTools
