/*
 * Draws a developer's cheat panel with Dear ImGui over the running scene. UseServices must come
 * first; Start then checks the player's CheatPanel flag, scales the shared skin and registers
 * OnGUI as a pass of the GUI layer, and OnDestroy undoes both. OnGUI shows a few loose buttons or
 * the full-screen panel with its tabs. The tabs edit copies that LoadDefaultValues fills, and the
 * Set methods carry them to the profile, ask for a save and, where one exists, fire the signal
 * that tells the scene.
 */
#include "devtools/Panels/DevTool.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "commerce/PaymentsValidation/SQLiteEventsDataRepository.h"
#include "core/Platform/PlatformHelper.h"
#include "core/Widgets/TimeSpanExt.h"
#include "devtools/Panels/FPSMeter.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/PiggyBankEvent.h"
#include "events/SaleChainEvent.h"
#include "events/StarTournamentEvent.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/imgui/GuiLayer.h"
#include "platform/render/Graphics.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Tidewell::DevTools {

namespace {

// With no background and no decoration only the buttons inside such an area can be seen. The focus
// flags keep an area from taking the focus or covering other windows merely by appearing or being
// clicked.
constexpr ImGuiWindowFlags AreaFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus;

// An invisible window over a screen area, for the panel's loose buttons.
bool BeginArea(const char* name, float x, float y, float width, float height) {
    // Position and size apply to the next Begin only, so both must be set before it.
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    // Zero padding lets a button of 50 by 50 fill an area of 50 by 50 exactly. Begin takes the
    // padding over for its window, so it is popped straight after and does not reach other
    // windows.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    const bool open = ImGui::Begin(name, nullptr, AreaFlags);
    ImGui::PopStyleVar();
    // ImGui wants an End for every Begin, even one that returned false, so callers put End outside
    // the if that tests this result.
    return open;
}

// "abc" and "" give 0, as a typed field that does not read as a number would.
template <class T>
T ParseInteger(const std::string& text) {
    // Trims both ends and then demands that the whole rest is a number: " 42 " gives 42, while
    // "12a" stops before the end and gives 0. A value too large for T also gives 0, not a clamped
    // one.
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return 0;
    auto last = text.find_last_not_of(" \t\r\n");
    std::string_view digits(text.data() + first, last - first + 1);
    // from_chars does not accept a leading plus, so "+5" is read as "5". A lone "+" leaves no
    // digits, which from_chars reports as an error, and the result is 0.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    T value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

// The result is in UTC whatever the device's time zone: 86400 gives "1970-01-02 00:00:00".
// gmtime_r writes into the local tm, where gmtime would use a buffer shared by all callers.
std::string FormatUnixTime(int seconds) {
    const std::time_t time = seconds;
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Days appear only when there are some: 93784 seconds are 1 day and 7384 seconds, hence
// "1.02:03:04", and -90 gives "-00:01:30". The sign is taken off first because / and % would
// otherwise pass it on to each part.
std::string FormatDuration(std::chrono::seconds span) {
    long long total = span.count();
    const bool negative = total < 0;
    if (negative) total = -total;
    const long long days = total / 86400;
    const long long rest = total % 86400;
    std::string text = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest % 3600 / 60, rest % 60);
    if (days > 0) text = fmt::format("{}.{}", days, text);
    return negative ? "-" + text : text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

const char* StageName(Events::RankedEventStage stage) {
    switch (stage) {
        case Events::RankedEventStage::Active:
            return "Active";
        case Events::RankedEventStage::Processing:
            return "Processing";
        case Events::RankedEventStage::Rewarding:
            return "Rewarding";
    }
    // Reached only by a value outside the three named stages, which is shown as active.
    return "Active";
}

}  // namespace

// The names DeleteCache must leave in the data folder: the lock file, and for each of three
// databases four names, 13 in all. The suffixed ones are the side files SQLite keeps next to a
// database; removing them without it could lose or damage what it holds. The list is built on the
// first call and then shared.
const std::vector<std::string>& DevTool::KeptDataFiles() {
    static const std::vector<std::string> kept = [] {
        std::vector<std::string> names{Engine::Folders::LockFileName};
        for (const char* database : {PaymentsValidation::SQLiteEventsDataRepository::DatabaseFileName,
                                     TWSAnalytics::Service::DatabaseFileName, Tallybird::Service::DatabaseFileName})
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) names.push_back(std::string(database) + suffix);
        return names;
    }();
    return kept;
}

// Takes the services over without checking them. Start tests Player alone, and the code behind it
// uses the others directly, so all of them have to be set before the panel starts.
void DevTool::UseServices(const DevToolServices& services) {
    Player = services.Player;
    _server = services.Server;
    Settings = services.Settings;
    _localizationService = services.LocalizationService;
    _realTime = services.RealTime;
    _savePlayerProfileSignal = services.SavePlayerProfile;
    _hardCurrencyUpdateSignal = services.HardCurrencyUpdate;
    _playerLevelUpdateSignal = services.PlayerLevelUpdate;
    _playerHealthUpdateSignal = services.PlayerHealthUpdate;
    _playerBoostersUpdateSignal = services.PlayerBoostersUpdate;
    _playerCheaterUpdateSignal = services.PlayerCheaterUpdate;
    _movesChestUpdateSignal = services.MovesChestUpdate;
    _switchLocaleSignal = services.SwitchLocale;
    _switchToGameSignal = services.SwitchToGame;
    _switchToLobbySignal = services.SwitchToLobby;
    _eventsManager = services.EventsManager;
    _preferences = services.Preferences;
    _folders = services.Folders;
    _remoteSettings = services.RemoteSettings;
    _switchToEditor = services.SwitchToEditor;
}

void DevTool::Start() {
    Gui::GuiLayer* layer = Gui::GuiLayer::Current();
    // Read once: a flag the profile load sets later counts from the next scene's panel.
    if (Player == nullptr || !Player->CheatPanel || layer == nullptr) {
        // Leaving here means that no pass is registered and the skin is not counted, so a player
        // without the flag never sees any part of the panel.
        SetEnabled(false);
        return;
    }
    _available = true;
    // A developer also sees the frame rate, when the scene gives the panel a meter.
    if (auto* meter = GetComponent<FPSMeter>()) meter->Show();
    LoadDefaultValues();
    _fastAccessPanelActive = true;
    _generatorPanelActive = true;
    _currentTabIndex = DefaultTabIndex();
    Render::Graphics* graphics = Render::Graphics::Current();
    const float height = graphics != nullptr ? static_cast<float>(graphics->GetRenderer().Height()) : 768.0F;
    // Sizes are written for a screen 768 high and grow with it: a height of 1536 gives 2. A lower
    // screen, say 600, stays at 1, so buttons never shrink below their written size.
    _koeff = std::max(height / 768.0F, 1.0F);
    // The skin is shared by every panel of the run, and two scenes' panels may overlap in a switch: the first
    // to start scales it, the last to end gives it back whole.
    if (SkinUsers()++ == 0) {
        // The copy must be taken before ScaleAllSizes, which multiplies the style in place and
        // rounds, so the old sizes could not be worked out again from the result.
        BaseSkin() = {ImGui::GetStyle(), ImGui::GetIO().FontGlobalScale};
        ImGui::GetStyle().ScaleAllSizes(_koeff);
        // Buttons stand over the scene's own interface: nearly opaque, so their labels read.
        for (ImGuiCol_ part : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_FrameBg})
            ImGui::GetStyle().Colors[part].w = std::max(ImGui::GetStyle().Colors[part].w, 0.9F);
        ImGui::GetIO().FontGlobalScale = BaseSkin().second * _koeff;
    }
    // Marks that this panel is counted in SkinUsers. OnDestroy also runs for a panel that Start
    // switched off, and without this mark it would lower the count for a skin it never took.
    _skinScaled = true;
    // The callback captures this, so the connection is kept in _pass and cut in OnDestroy. The
    // enabled state is asked on each draw, which lets the component be switched off without giving
    // up the pass.
    _pass = layer->AddPass("developer panel", [this] {
        if (IsActiveAndEnabled()) OnGUI();
    });
}

void DevTool::OnDestroy() {
    _pass.Disconnect();
    // The order of the tests matters: the count drops even if the GUI layer has already gone, and
    // only then is the layer asked for, since ImGui's style can be touched only while it exists.
    if (_skinScaled && --SkinUsers() == 0 && Gui::GuiLayer::Current() != nullptr) {
        ImGui::GetStyle() = BaseSkin().first;
        ImGui::GetIO().FontGlobalScale = BaseSkin().second;
    }
    _skinScaled = false;
}

// A static inside the function, so panels of different scenes share one count, as they share the
// one ImGui style.
int& DevTool::SkinUsers() {
    static int users = 0;
    return users;
}

std::pair<ImGuiStyle, float>& DevTool::BaseSkin() {
    static std::pair<ImGuiStyle, float> skin;
    return skin;
}

// Takes a fraction of the screen: 0.2 of a screen 1000 wide is 200.
float DevTool::Width(float k) const { return k * ImGui::GetIO().DisplaySize.x; }
float DevTool::Height(float k) const { return k * ImGui::GetIO().DisplaySize.y; }

// A button takes the fraction k of the screen's width but never less than its label needs. The
// true makes ImGui leave out everything from "##" on, so "-##star" is measured as "-". A height of
// 0 lets ImGui choose the usual one.
ImVec2 DevTool::ButtonSize(float k, const char* label) const {
    const float text = ImGui::CalcTextSize(label, nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2;
    return {std::max(Width(k), text), 0};
}

// Runs once for each GUI pass. The generator area depends only on its own flags and is drawn even
// when the cheat panels are toggled off; everything after the early return needs them on.
void DevTool::OnGUI() {
    const float w = ImGui::GetIO().DisplaySize.x, h = ImGui::GetIO().DisplaySize.y, k = _koeff;
    if (!_mainPanelActive) {
        // The area is 50 wide before scaling, so subtracting 25 centres it on two thirds of the
        // width: with a width of 1200 and a scale of 1 it spans 775 to 825.
        if (BeginArea("##cp", w / 1.5F - 25 * k, 0, 50 * k, 50 * k)) {
            if (ImGui::Button(_cheatPanelsActive ? "X" : "CP", ImVec2(50 * k, 50 * k))) ToggleCheatPanels();
        }
        ImGui::End();
    }
    if (_generatorPanelActive && GeneratorPanel()) {
        // Centred on a whole pixel, as the integer half of the width.
        const float centre = std::floor(w / 2);
        if (BeginArea("##generator", centre - 150 * k, 0, 300 * k, 120 * k)) RenderGeneratorPanel();
        ImGui::End();
    }
    if (!_cheatPanelsActive) return;
    if (!_mainPanelActive) {
        // ToggleActive has just opened the main panel, which is drawn further down in this same
        // pass, so the fast-access area is left out at once and not one frame late.
        bool opened = false;
        if (BeginArea("##cheat", 0, 0, 100 * k, 50 * k)) {
            if (ImGui::Button("CHEAT", ImVec2(100 * k, 50 * k))) {
                ToggleActive();
                opened = true;
            }
        }
        ImGui::End();
        if (!opened && _fastAccessPanelActive && FastAccessPanel()) {
            if (BeginArea("##fast", 0, h * 0.25F, w * 0.3F, h * 0.5F)) RenderFastAccessPanel();
            ImGui::End();
        }
    }
    // Tested again and not joined to the block above by an else, because the CHEAT button may have
    // changed the flag a moment ago.
    if (_mainPanelActive) DrawMainPanel();
    if (_debugPanelActive) RenderDebugInfoPanel();
}

// Lays one window over the whole screen, with a row of tab buttons at the top and the chosen page
// below. Pressing the exit button only flips the flag; the rest of this frame is still drawn.
void DevTool::DrawMainPanel() {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::SetNextWindowBgAlpha(0.96F);
    ImGui::Begin("##main", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    // The whole screen is the panel's while it is open.
    DisableEventSystemForFrame();
    if (ImGui::Button("Выход")) ToggleActive();
    for (int i = 0; i < static_cast<int>(MainMenuItems.size()); ++i) {
        ImGui::SameLine();
        // The cursor is already on the same line here; if the space left is less than the label
        // and a margin of 20 scaled units, the button moves to a new line.
        if (ImGui::GetContentRegionAvail().x < ImGui::CalcTextSize(MainMenuItems[i]).x + 20 * _koeff) ImGui::NewLine();
        // Kept in a variable because the button may change _currentTabIndex between push and pop.
        // Testing the index again would then pop a colour never pushed, or leave one on ImGui's
        // stack.
        const bool selected = i == _currentTabIndex;
        if (selected) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.85F, 0.5F, 0.1F, 1));
        if (ImGui::Button(MainMenuItems[static_cast<std::size_t>(i)])) _currentTabIndex = i;
        if (selected) ImGui::PopStyleColor();
    }
    ImGui::Separator();
    // The page is a child window, so a long one scrolls by itself while the tab buttons stay in
    // place.
    ImGui::BeginChild("##page", ImVec2(0, 0), false);
    // The case numbers are positions in MainMenuItems, so a tab that is inserted or moved has to
    // change in both places. An index without a case leads to the editor page.
    switch (_currentTabIndex) {
        case 0:
            RenderCommonPrefs();
            break;
        case 1:
            RenderPlayerPrefs();
            break;
        case 2:
            RenderEventsPrefs();
            break;
        case 3:
            RenderLobbyPrefs();
            break;
        case 4:
            RenderGamePrefs();
            break;
        case 5:
            RenderWindowsPrefs();
            break;
        case 6:
            RenderLevels();
            break;
        default:
            SwitchToEditor();
            break;
    }
    ImGui::EndChild();
    ImGui::End();
}

// Opening reloads the copies from the profile, so edits that were typed but not applied before the
// last close are dropped. The scene's raycaster is off for as long as the panel is open.
void DevTool::ToggleActive() {
    _mainPanelActive = !_mainPanelActive;
    SetSceneRaycaster(!_mainPanelActive);
    if (_mainPanelActive) LoadDefaultValues();
}

// Looks for a root node named "UI". A scene without that root, or a root without a raycaster, is
// left as it is.
void DevTool::SetSceneRaycaster(bool enabled) {
    Engine::Node* ui = GetNode().GetScene().FindRoot("UI");
    if (ui == nullptr) return;
    if (auto* raycaster = ui->GetComponent<UI::GraphicRaycaster>()) raycaster->SetEnabled(enabled);
}

// Holds for the current frame only, which is why DrawMainPanel calls it again on every draw.
void DevTool::DisableEventSystemForFrame() {
    if (UI::EventSystem* events = UI::EventSystem::Current()) events->DisableForRestOfFrame();
}

// Null stands for default options; ResetEventState uses it to load the lobby afresh.
void DevTool::LoadLobbyScene(const LobbySceneOptions* options) {
    _switchToLobbySignal->Fire(options != nullptr ? *options : LobbySceneOptions{});
}

void DevTool::LoadGameScene(const Game::StartGameOptions& options) { _switchToGameSignal->Fire(options); }

// Copies the profile and services into the fields the tabs edit, at Start and at each opening of
// the main panel. The event pointers are looked up here too and stay null for events the manager
// does not give, which the events tab tests before it draws a block.
void DevTool::LoadDefaultValues() {
    _timeOffset = _realTime->Offset();
    _playerId = Player->Id;
    _playerCheater = Player->Cheater;
    _playerCohort = Player->Cohort;
    _playerCustomChain = Player->CustomChain;
    _playerLevel = Player->Level;
    _playerLeague = Player->League;
    _playerHealth = static_cast<int>(Player->Health());
    _playerStars = Player->Moves;
    _playerOpenedStarChests = Player->OpenedMovesChests;
    _playerHardCurrency = Player->HardCurrency();
    _playerInfinityLivesTime = Player->InfinityLivesTime();
    _playerBombBoosters = Player->GetBoostersAmount(Game::BoosterType::Bomb);
    _playerJokerBoosters = Player->GetBoostersAmount(Game::BoosterType::Joker);
    _playerRowBoosters = Player->GetBoostersAmount(Game::BoosterType::Police);
    _playerMoneyBoxHardCurrency = Player->MoneyBoxHardCurrency;
    _availableLocales.clear();
    for (const auto& locale : Settings->Localization.Locales) _availableLocales.push_back(locale.Code);
    auto found = std::find(_availableLocales.begin(), _availableLocales.end(), _localizationService->Locale());
    // The position of the current locale among the radio buttons, or -1 if the settings do not
    // list it; then none is marked and Apply does nothing.
    _activeLocaleIndex = found == _availableLocales.end() ? -1 : static_cast<int>(found - _availableLocales.begin());
    _showDeveloperHints = _preferences->GetInt("show_developer_hints", 0) == 1;
    _piggyBankEvent = _eventsManager->GetEvent<Events::PiggyBankEvent>();
    _starTournamentEvent = _eventsManager->GetEvent<Events::StarTournamentEvent>();
    _scoreTournamentEvent = _eventsManager->GetEvent<Events::ScoreTournamentEvent>();
    _cascadingAwardEvent = _eventsManager->GetEvent<Events::CascadingAwardGameEvent>();
    _saleChainEvent = _eventsManager->GetEvent<Events::SaleChainEvent>();
    _starTournamentUserScore = _starTournamentEvent != nullptr ? _starTournamentEvent->UserScore : 0;
}

// Setters.

void DevTool::SetTimeOffset(int offset) { _realTime->SetOffset(offset); }
void DevTool::SetLocale(const std::string& locale) { _switchLocaleSignal->Fire(locale); }

void DevTool::SetPlayerCheater(bool cheater) {
    Player->Cheater = cheater;
    _playerCheaterUpdateSignal->Fire(Player->Cheater);
    _savePlayerProfileSignal->Fire();
}

// The pattern of the setters below: a value out of range returns before anything is changed, and
// an accepted one is written first and saved after. The typed text stays in the field either way,
// until the next load.
void DevTool::SetPlayerCohort(int cohort) {
    if (cohort < 0) return;
    Player->Cohort = cohort;
    _savePlayerProfileSignal->Fire();
}

void DevTool::SetPlayerCustomChain(const std::string& chain) {
    Player->CustomChain = chain;
    _savePlayerProfileSignal->Fire();
}

// Zero is refused as well as negative numbers. Since ParseInteger turns unreadable text into 0,
// typing "abc" and applying it leaves the level alone.
void DevTool::SetPlayerLevel(int level) {
    if (level <= 0) return;
    Player->Level = level;
    _savePlayerProfileSignal->Fire();
    _playerLevelUpdateSignal->Fire(Player->Level);
}

void DevTool::SetPlayerLeague(int league) {
    // A league out of range is pulled to the nearest bound and not refused. std::clamp requires
    // that the lower bound is not above the upper one; the inner max ensures this, so a minimum of
    // 3 with a maximum of 1 gives 3.
    Player->League = std::clamp(league, Settings->LeagueMin, std::max(Settings->LeagueMin, Settings->LeagueMax));
    _savePlayerProfileSignal->Fire();
}

// Zero is allowed here, so a field with unreadable text, which reads as 0, takes all health away
// when applied. The signal carries the value read back from the player, not the argument.
void DevTool::SetPlayerHealth(int health) {
    if (health < 0) return;
    Player->SetHealth(static_cast<float>(health));
    _savePlayerProfileSignal->Fire();
    _playerHealthUpdateSignal->Fire(Player->Health());
}

// The panel's stars are the profile's Moves, and the listeners of the moves chest are the ones
// told of the change.
void DevTool::SetPlayerStars(int amount) {
    if (amount < 0) return;
    Player->Moves = amount;
    _savePlayerProfileSignal->Fire();
    _movesChestUpdateSignal->Fire();
}

void DevTool::SetPlayerOpenedStarChests(int amount) {
    if (amount < 0) return;
    Player->OpenedMovesChests = amount;
    _savePlayerProfileSignal->Fire();
    _movesChestUpdateSignal->Fire();
}

void DevTool::SetPlayerHardCurrency(int currency) {
    if (currency < 0) return;
    // The whole amount goes into the promo part and the real part is cleared, so earlier real
    // currency does not add to the typed number.
    Player->PromoHardCurrency = currency;
    Player->RealHardCurrency = 0;
    _savePlayerProfileSignal->Fire();
    _hardCurrencyUpdateSignal->Fire(Player->HardCurrency());
}

void DevTool::SetPlayerInfinityLivesTime(int time) {
    if (time < 0) return;
    Player->SetInfinityLivesTime(time);
    _savePlayerProfileSignal->Fire();
    // Listeners learn of the unlimited time through the health signal, so whatever shows lives
    // refreshes with it.
    _playerHealthUpdateSignal->Fire(Player->Health());
}

void DevTool::SetPlayerBoostersAmount(Game::BoosterType type, int amount) {
    if (amount < 0) return;
    Player->SetBoostersAmount(type, amount);
    _savePlayerProfileSignal->Fire();
    _playerBoostersUpdateSignal->Fire(type, amount);
}

void DevTool::SetPiggyBankHardCurrency(int currency) {
    if (currency < 0) return;
    Player->MoneyBoxHardCurrency = currency;
    _savePlayerProfileSignal->Fire();
}

void DevTool::ResetDailyBonus() {
    Player->ResetDailyBonus();
    Player->DailyBonusLastTime = 0;
    _savePlayerProfileSignal->Fire();
}

void DevTool::ResetPlayerTutorialsState() {
    Player->CompletedTutorials = {};
    _savePlayerProfileSignal->Fire();
}

// Flips the flag in the running profile and fires no save of its own.
void DevTool::ToggleAudioTool() { Player->UseAudioTool = !Player->UseAudioTool; }

void DevTool::ToggleFullScreen() {
    if (Render::Graphics* graphics = Render::Graphics::Current()) {
        Render::Renderer& renderer = graphics->GetRenderer();
        renderer.SetFullscreen(!renderer.IsFullscreen());
    }
}

void DevTool::SetDeveloperHintsState(bool showDeveloperHints) {
    // Stored as 1 or 0, the form LoadDefaultValues reads back by comparing with 1.
    _preferences->SetInt("show_developer_hints", showDeveloperHints ? 1 : 0);
}

void DevTool::ResetPlayerState() {
    // The save at quit would write the erased profile back.
    Player->ProfileErased = true;
    _preferences->DeleteAll();
    _preferences->Save();
    Engine::Runtime::Current()->Quit();
}

// Clears the preferences and then everything in the data folder except the kept names, and quits.
// ProfileErased is set first for the same reason as in ResetPlayerState.
void DevTool::DeleteCache() {
    Player->ProfileErased = true;
    _preferences->DeleteAll();
    _preferences->Save();
    const auto& kept = KeptDataFiles();
    std::error_code error;
    // Given an error code, a folder that cannot be opened yields an end iterator and not an
    // exception: the loop does nothing, and the reason is logged after it. Only the top level is
    // walked, as remove_all takes a directory with all its contents.
    for (const auto& entry : std::filesystem::directory_iterator(_folders->Data(), error)) {
        const std::string name = entry.path().filename().string();
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
        // Each entry has its own error code, so one that cannot be removed is logged and the rest
        // are still tried.
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        if (removeError) Engine::Log::Warning("Not deleted: {0}: {1}", entry.path().string(), removeError.message());
    }
    if (error) Engine::Log::Warning("Data folder not read: {0}", error.message());
    Engine::Runtime::Current()->Quit();
}

void DevTool::LogPersistanceDataDirectoryFiles() {
    std::error_code error;
    // Written out as a plain for loop because a range-based one advances with ++, which reports
    // failure by throwing. increment puts the failure into error, and the walk ends there.
    for (auto it = std::filesystem::recursive_directory_iterator(_folders->Data(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file()) Engine::Log::Info("{0}", it->path().string());
}

void DevTool::ThrowTestException() { throw std::runtime_error("Test exception"); }

// Events tab.

template <class E>
void DevTool::ResetEventState() {
    // Saves the reset event before the scene is reloaded. In the scene named "Lobby" the reload
    // makes the interface start again from the new state; in other scenes only the event changes.
    E* event = _eventsManager->GetEvent<E>();
    if (event == nullptr) return;
    event->ResetEventState();
    _eventsManager->SaveEvent(*event);
    if (GetNode().GetScene().Name() == "Lobby") LoadLobbyScene(nullptr);
}

// The amount in the bank belongs to the profile and not to the event, so it is cleared and saved
// separately. This comes first because the event's reset may already send the player to a new
// lobby scene.
void DevTool::ResetPiggyBankEventState() {
    Player->MoneyBoxHardCurrency = 0;
    _savePlayerProfileSignal->Fire();
    ResetEventState<Events::PiggyBankEvent>();
}

template <class E>
void DevTool::FinishEvent() {
    if (E* event = _eventsManager->GetEvent<E>()) _eventsManager->FinishEvent(*event);
}

// The template bodies are defined in this source file, so other translation units can use only the
// types instantiated here. A new event needs its own line for each of the two templates it is used
// with, or such a caller fails to link.
template void DevTool::ResetEventState<Events::PiggyBankEvent>();
template void DevTool::ResetEventState<Events::StarTournamentEvent>();
template void DevTool::ResetEventState<Events::ScoreTournamentEvent>();
template void DevTool::ResetEventState<Events::SaleChainEvent>();
template void DevTool::ResetEventState<Events::CascadingAwardGameEvent>();
template void DevTool::FinishEvent<Events::PiggyBankEvent>();
template void DevTool::FinishEvent<Events::StarTournamentEvent>();
template void DevTool::FinishEvent<Events::ScoreTournamentEvent>();
template void DevTool::FinishEvent<Events::CascadingAwardGameEvent>();

// The score is held in two places, the event and the player's row in its leaderboard, and both are
// set before the save so that they agree. The row is found by _playerId, which LoadDefaultValues
// fills.
void DevTool::SetEventUserScore(Events::BaseRankedEvent* event, int score) {
    if (event == nullptr) return;
    event->UserScore = score;
    event->LeaderBoard.SetScore(_playerId, score);
    _eventsManager->SaveEvent(*event);
}

// Adds 20 rows with the ids "0" to "19" and the names User0 to User19. The method itself does not
// save the event.
void DevTool::GenerateFakeLeaderBoard(Events::BaseRankedEvent* event) {
    if (event == nullptr) return;
    for (int i = 0; i < 20; ++i) event->LeaderBoard.Add(std::to_string(i), i, fmt::format("User{0}", i), "");
}

std::string DevTool::CalculateLeagueProgress(const Events::BaseRankedEvent* event) {
    if (event == nullptr) return "";
    const auto records = event->LeaderBoard.GetRecordsByRanks(std::numeric_limits<int>::max());
    // An empty table ranks nobody: no progress to show.
    if (records.empty() || records.back().Rank <= 0) return "";
    const auto& thresholds = event->Settings.LeagueThresholds;
    // A double, so that the division below keeps its fraction; with whole numbers nearly each
    // result would be 0.
    const double last = records.back().Rank;
    // The share of the table below the player: rank 40 of 50 gives 0.2, rank 25 gives 0.5 and rank
    // 5 gives 0.9. With thresholds 0.3 and 0.7 these show down, stay and up. Without thresholds
    // the answer is up.
    const double x = (last - event->UserRank()) / last;
    if (!thresholds.empty() && x < thresholds[0]) return "↓";
    if (thresholds.size() > 1 && x < thresholds[1]) return "←";
    return "↑";
}

// Drawing helpers.

void DevTool::Block(const char* label) {
    ImGui::Spacing();
    ImGui::TextUnformatted(label);
}

// Call it right after one item and before the next: it measures from the last item drawn. If that
// ends at 300, with a spacing of 8 and a next button of 100, the right edge would be 408; in a
// window whose content ends at 400 the button stays on its own line.
void DevTool::SameLineIfFits(const char* nextLabel) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float needed = ImGui::CalcTextSize(nextLabel, nullptr, true).x + style.FramePadding.x * 2;
    const float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x + needed;
    if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x) ImGui::SameLine();
}

// The number goes through text and back on every frame, so the value always matches what can be
// read in the field. Clearing the field gives 0, and the next frame shows "0".
void DevTool::IntField(const char* id, int& value) {
    std::string text = std::to_string(value);
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5F);
    Gui::InputText(id, text);
    value = ParseInteger<int>(text);
}

void DevTool::Int64Field(const char* id, long long& value) {
    std::string text = std::to_string(value);
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5F);
    Gui::InputText(id, text);
    value = ParseInteger<long long>(text);
}

// Returns true only in the frame in which the answer changes; pressing the option already chosen
// does nothing. Callers can therefore save on true without saving on every frame.
bool DevTool::YesNo(const char* id, bool& yes) {
    // ImGui makes an item's identity from its label, and each question uses the same two labels.
    // The pushed id keeps them apart.
    ImGui::PushID(id);
    bool changed = false;
    if (ImGui::RadioButton("Да", yes) && !yes) {
        yes = true;
        changed = true;
    }
    ImGui::SameLine();
    if (ImGui::RadioButton("Нет", !yes) && yes) {
        yes = false;
        changed = true;
    }
    ImGui::PopID();
    return changed;
}

// Tabs.

std::string DevTool::TimeLine() const {
    return fmt::format("[Локальное = {0}] [Игровое = {1}]", FormatUnixTime(_realTime->LocalTime()),
                       FormatUnixTime(_realTime->Now()));
}

std::vector<std::string> DevTool::NotificationLines() const {
    auto line = [](const std::string& time) { return " - " + (time.empty() ? std::string("не запланировано") : time); };
    std::vector<std::string> lines{line(_preferences->GetString("daily_bonus_notif_time")),
                                   line(_preferences->GetString("refill_lives_notif_time"))};
    const auto retention = _preferences->GetStringArray("retantion_notif_times", {"", "", ""});
    for (const auto& time : retention) lines.push_back(line(time));
    return lines;
}

void DevTool::RenderCommonPrefs() {
    Block("Язык");
    for (int i = 0; i < static_cast<int>(_availableLocales.size()); ++i) {
        if (i > 0) ImGui::SameLine();
        if (ImGui::RadioButton(_availableLocales[static_cast<std::size_t>(i)].c_str(), _activeLocaleIndex == i))
            _activeLocaleIndex = i;
    }
    // The text after "##" is not shown and only makes the button's identity unique. The index is
    // checked because it is -1 while no listed locale matches the current one.
    if (ImGui::Button("Apply##locale") && _activeLocaleIndex >= 0 &&
        _activeLocaleIndex < static_cast<int>(_availableLocales.size())) {
        SetLocale(_availableLocales[static_cast<std::size_t>(_activeLocaleIndex)]);
        ToggleActive();
    }

    Block("Time scale");
    // Has no Apply button: the scale is read, offered and written back on every frame, so dragging
    // works at once. The slider starts at 0.01, so dragging cannot bring time to a stop.
    auto scale = static_cast<float>(Engine::Time::TimeScale());
    ImGui::Text("%.2f", static_cast<double>(scale));
    ImGui::SameLine(Width(0.2F));
    ImGui::SetNextItemWidth(-1);
    ImGui::SliderFloat("##timescale", &scale, 0.01F, 4.0F, "");
    Engine::Time::SetTimeScale(scale);

    Block("Смещение времени (сек)");
    IntField("##offset", _timeOffset);
    // The three arrays are read by the same index, so their order must match. The buttons change
    // only the copy: two presses of "-5m" from 0 give -600, which the clock gets when it is
    // applied.
    const int steps[] = {60, 300, 1800, 86400};
    const char* minus[] = {"-1m", "-5m", "-30m", "-24h"};
    const char* plus[] = {"+1m", "+5m", "+30m", "+24h"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) ImGui::SameLine();
        if (ImGui::Button(minus[i])) _timeOffset -= steps[i];
    }
    for (int i = 0; i < 4; ++i) {
        if (i > 0) ImGui::SameLine();
        if (ImGui::Button(plus[i])) _timeOffset += steps[i];
    }
    ApplyButtons("offset", [this] { SetTimeOffset(_timeOffset); });

    Block("Target FPS");
    // Works like the time scale, taking effect while the slider is dragged.
    int fps = Engine::Time::TargetFrameRate();
    ImGui::Text("%d", fps);
    ImGui::SameLine(Width(0.2F));
    ImGui::SetNextItemWidth(-1);
    ImGui::SliderInt("##fps", &fps, 1, 120, "");
    Engine::Time::SetTargetFrameRate(fps);

    Block("Вывести список файлов");
    if (ImGui::Button("Вывести")) LogPersistanceDataDirectoryFiles();
    Block("Бросить тестовое исключение");
    if (ImGui::Button("Бросить")) ThrowTestException();
    Block("Полный экран");
    // This button and the one for sounds show the same words; their different endings after "##"
    // stop ImGui from taking them for one item.
    if (ImGui::Button("Вкл / Выкл##fullscreen")) {
        ToggleFullScreen();
        ToggleActive();
    }
    Block("Показать звуки");
    if (ImGui::Button("Вкл / Выкл##sounds")) {
        ToggleAudioTool();
        ToggleActive();
    }
    Block("Время:");
    ImGui::TextWrapped("%s", TimeLine().c_str());
    Block("Инфо о версиях:");
    // Without a remote value both minimum versions read "0.0".
    const std::string recommended =
        _remoteSettings->GetString(PlatformHelper::RemoteSettingsKey("MinVersionRecommended"), "0.0");
    const std::string required =
        _remoteSettings->GetString(PlatformHelper::RemoteSettingsKey("MinVersionRequired"), "0.0");
    ImGui::TextWrapped(
        "%s", fmt::format("[build = {0}] [recomd = {1}] [reqrd = {2}] [GP store for locale: {3} = {4}]",
                          TIDEWELL_VERSION, recommended, required, _localizationService->Locale(), _storeVersion)
                  .c_str());
    const auto lines = NotificationLines();
    Block("Уведомление о дэйлике");
    ImGui::TextUnformatted(lines[0].c_str());
    Block("Уведомление о жизнях");
    ImGui::TextUnformatted(lines[1].c_str());
    Block("Уведомления о возвращении");
    for (std::size_t i = 2; i < lines.size(); ++i) ImGui::TextUnformatted(lines[i].c_str());
}

void DevTool::RenderBoosterControls(const char* title, Game::BoosterType type, int& field) {
    Block(title);
    // The title also serves as the id, so the booster blocks can each use "##amount" and "booster"
    // without a clash. Two blocks with the same title would break this.
    ImGui::PushID(title);
    IntField("##amount", field);
    // Captures the field by reference, so the value applied is the one on screen, including an
    // edit made earlier in this frame.
    ApplyButtons("booster", [this, type, &field] { SetPlayerBoostersAmount(type, field); });
    ImGui::PopID();
}

void DevTool::RenderPlayerPrefs() {
    Block("Читер");
    // Saved as soon as the answer changes, unlike the fields below, which wait for their apply
    // buttons.
    if (YesNo("cheater", _playerCheater)) SetPlayerCheater(_playerCheater);
    Block("Когорта");
    IntField("##cohort", _playerCohort);
    ApplyButtons("cohort", [this] { SetPlayerCohort(_playerCohort); });
    Block("Цепочка");
    ImGui::SetNextItemWidth(-1);
    Gui::InputText("##chain", _playerCustomChain);
    ApplyButtons("chain", [this] { SetPlayerCustomChain(_playerCustomChain); });
    // The minus button stops at 1 and lifts a typed 0 or negative number to 1 as well. Typed
    // values are not limited here: SetPlayerLevel refuses them and SetPlayerLeague clamps them.
    auto stepper = [this](const char* id, int& value) {
        ImGui::PushID(id);
        IntField("##value", value);
        ImGui::SameLine();
        if (ImGui::Button("-", ButtonSize(0.15F, "-"))) value = std::max(1, value - 1);
        ImGui::SameLine();
        if (ImGui::Button("+", ButtonSize(0.15F, "+"))) ++value;
        ImGui::PopID();
    };
    Block("Уровень");
    stepper("level", _playerLevel);
    ApplyButtons("level", [this] { SetPlayerLevel(_playerLevel); });
    Block("Лига");
    stepper("league", _playerLeague);
    ApplyButtons("league", [this] { SetPlayerLeague(_playerLeague); });
    Block("Жизни");
    IntField("##health", _playerHealth);
    ApplyButtons("health", [this] { SetPlayerHealth(_playerHealth); });
    Block("Звезды");
    IntField("##stars", _playerStars);
    ApplyButtons("stars", [this] { SetPlayerStars(_playerStars); });
    Block("Монеты");
    IntField("##coins", _playerHardCurrency);
    ApplyButtons("coins", [this] { SetPlayerHardCurrency(_playerHardCurrency); });
    Block("Безлимит");
    IntField("##unlimited", _playerInfinityLivesTime);
    ImGui::SameLine();
    // Adds to the copy, so two presses on 0 make 7200 seconds, which the player gets when the
    // field is applied.
    if (ImGui::Button("+1 hour", ButtonSize(0.15F, "+1 hour"))) _playerInfinityLivesTime += 3600;
    ApplyButtons("unlimited", [this] { SetPlayerInfinityLivesTime(_playerInfinityLivesTime); });
    RenderBoosterControls("Бомбы", Game::BoosterType::Bomb, _playerBombBoosters);
    RenderBoosterControls("Джокеры", Game::BoosterType::Joker, _playerJokerBoosters);
    RenderBoosterControls("Полиция", Game::BoosterType::Police, _playerRowBoosters);
    Block("Валюта в копилке");
    IntField("##moneybox", _playerMoneyBoxHardCurrency);
    ApplyButtons("moneybox", [this] { SetPiggyBankHardCurrency(_playerMoneyBoxHardCurrency); });
    Block("Сбросить дэйлик");
    if (ImGui::Button("Сбросить##daily")) ResetDailyBonus();
    Block("Сбросить пользователя (требует перезапуска)");
    if (ImGui::Button("Сбросить##user")) ResetPlayerState();
    Block("Сбросить туторы");
    if (ImGui::Button("Сбросить##tutorials")) {
        ResetPlayerTutorialsState();
        ToggleActive();
    }
    Block("Удалить кеш");
    if (ImGui::Button("Сбросить##cache")) DeleteCache();
    Block("Facebook:");
    if (Player->FacebookConnected())
        ImGui::TextWrapped("%s", fmt::format("[Id = {0}] [Name = {1}] [Avatar = {2}]", Player->FacebookId,
                                             Player->FacebookName, Player->FacebookAvatar)
                                     .c_str());
    else ImGui::TextUnformatted("Не подключен");
}

// A status wraps at the page's edge: its values come last on their lines and would be cut off.
void DevTool::Status(const std::string& text) { ImGui::TextWrapped("%s", text.c_str()); }

// Draws a block for each event from the pointers LoadDefaultValues looked up, with a short text in
// place of the controls when the pointer is null. The buttons that reset, finish or fill an event
// ask the manager for it again by type.
void DevTool::RenderEventsPrefs() {
    Block("Копилка:");
    if (_piggyBankEvent != nullptr) {
        Status(fmt::format("[Запущена = {0}] [Счетчик проигрышей = {1}]", TrueFalse(_piggyBankEvent->Runned()),
                           _piggyBankEvent->LossCounter));
        Block("Копилка:");
        if (ImGui::Button("Сбросить состояние##piggy")) {
            ResetPiggyBankEventState();
            ToggleActive();
        }
        // Gets the full label with its hidden ending, which is left out of the measured width.
        SameLineIfFits("Завершить##piggy");
        if (ImGui::Button("Завершить##piggy")) {
            FinishEvent<Events::PiggyBankEvent>();
            ToggleActive();
        }
    } else {
        ImGui::TextUnformatted("не активна");
    }

    // Shared by both tournaments. The placeholders are numbered because the lines do not follow
    // the order of the arguments: the score is argument 8 but stands second, and the group, 7,
    // comes before the league, 6. A new argument belongs at the end, or the numbers shift.
    auto rankedStatus = [](const Events::BaseRankedEvent& e, bool withProgress) {
        std::string text = fmt::format(
            "Запущен = {0}\nОчки = {8}\nТекущая стадия = {1}\nВремя до конца активной фазы = {2}\nВремя до выдачи "
            "наград = {3}\nКвалификация пройдена = {4}\nМесто = {5}\nГруппа = {7}{9}\nЛига = {6}",
            TrueFalse(e.Runned()), StageName(e.Stage()), FormatDuration(e.GetActiveStateRemainingTime()),
            FormatDuration(e.GetProcessingStateRemainingTime()), TrueFalse(e.QualificationPassed()), e.UserRank(),
            e.League, e.Group, e.UserScore, withProgress ? "" : ",");
        if (withProgress) text += ",\nПрогресс = " + CalculateLeagueProgress(&e);
        return text;
    };

    Block("Звездный турнир:");
    if (_starTournamentEvent != nullptr) {
        Status(rankedStatus(*_starTournamentEvent, true));
        Block("Звездный турнир");
        ImGui::TextUnformatted("Звезды");
        IntField("##starscore", _starTournamentUserScore);
        ImGui::SameLine();
        // As with the level, the minus button does not go below 1, while the text field accepts 0
        // and negative scores.
        if (ImGui::Button("-##star", ButtonSize(0.15F, "-##star")))
            _starTournamentUserScore = std::max(1, _starTournamentUserScore - 1);
        ImGui::SameLine();
        if (ImGui::Button("+##star", ButtonSize(0.15F, "+##star"))) ++_starTournamentUserScore;
        if (ImGui::Button("Apply##star"))
            SetEventUserScore(_eventsManager->GetEvent<Events::StarTournamentEvent>(), _starTournamentUserScore);
        if (ImGui::Button("Сбросить состояние##star")) ResetEventState<Events::StarTournamentEvent>();
        SameLineIfFits("Завершить##star");
        if (ImGui::Button("Завершить##star")) FinishEvent<Events::StarTournamentEvent>();
        SameLineIfFits("Заполнить лидерборд##star");
        if (ImGui::Button("Заполнить лидерборд##star"))
            GenerateFakeLeaderBoard(_eventsManager->GetEvent<Events::StarTournamentEvent>());
    } else {
        ImGui::TextUnformatted("не активен");
    }

    Block("Царь горы:");
    if (_scoreTournamentEvent != nullptr) {
        // No progress arrow is asked for here, and this block offers no field for the score.
        Status(rankedStatus(*_scoreTournamentEvent, false));
        Block("Царь горы");
        if (ImGui::Button("Сбросить состояние##score")) ResetEventState<Events::ScoreTournamentEvent>();
        SameLineIfFits("Завершить##score");
        if (ImGui::Button("Завершить##score")) FinishEvent<Events::ScoreTournamentEvent>();
        SameLineIfFits("Заполнить лидерборд##score");
        if (ImGui::Button("Заполнить лидерборд##score"))
            GenerateFakeLeaderBoard(_eventsManager->GetEvent<Events::ScoreTournamentEvent>());
    } else {
        ImGui::TextUnformatted("не активен");
    }

    Block("Цепочка распродаж:");
    if (_saleChainEvent != nullptr) {
        Status(fmt::format("Запущен = {0}\nКупленное пред. = {1}", TrueFalse(_saleChainEvent->Runned()),
                           _saleChainEvent->LastPurchase));
        Block("Цепочка распродаж");
        if (ImGui::Button("Сбросить состояние##sale")) ResetEventState<Events::SaleChainEvent>();
    } else {
        ImGui::TextUnformatted("не активен");
    }

    Block("Каскад наград:");
    Events::CascadingAwardGameEvent* cascade = _cascadingAwardEvent;
    if (cascade == nullptr) {
        ImGui::TextUnformatted("не активен");
        // Leaves the whole method, which works only because this is the last block; a block added
        // below it would vanish whenever the cascade is inactive.
        return;
    }
    Status(fmt::format(
        "Запущен = {0}\nЭтап = {1}\nНабранных фото для этапа {2}\nНеобходимое количество для "
        "завершения этапа {3}",
        TrueFalse(cascade->Runned()), cascade->StageId, cascade->CurrentElementCount(), cascade->MaxEementCount()));
    if (ImGui::Button("Сбросить состояние##cascade")) ResetEventState<Events::CascadingAwardGameEvent>();
    SameLineIfFits("Завершить##cascade");
    if (ImGui::Button("Завершить##cascade")) FinishEvent<Events::CascadingAwardGameEvent>();
    SameLineIfFits("Завершить этап");
    if (ImGui::Button("Завершить этап")) cascade->EndStage();
    Block("Добавить фишек");
    IntField("##chips", _addCascadingEventChips);
    // The chips are added to the live event first and the event is saved after, so the saved state
    // includes them.
    ApplyButtons("chips", [this, cascade] {
        cascade->AddChips(_addCascadingEventChips);
        _eventsManager->SaveEvent(*cascade);
    });
    // Draws a button for one of the event's methods without arguments and saves after running it,
    // so a move added through this helper cannot miss its save.
    auto saved = [this, cascade](const char* label, void (Events::CascadingAwardGameEvent::*move)()) {
        if (ImGui::Button(label)) {
            (cascade->*move)();
            _eventsManager->SaveEvent(*cascade);
        }
    };
    saved("На Следующий этап", &Events::CascadingAwardGameEvent::MoveToNextStage);
    saved("На Предыдущий этап", &Events::CascadingAwardGameEvent::MoveToPrevStage);
    saved("На последний этап", &Events::CascadingAwardGameEvent::MoveToLastStage);
    saved("Сбросить этап", &Events::CascadingAwardGameEvent::ClearChipsCount);
}

void DevTool::RenderLobbyPrefs() { ImGui::TextWrapped("Данные настройки доступны только в сцене лобби"); }

void DevTool::RenderGamePrefs() {
    Block("Подсказки");
    // Stored at once in the preferences when the answer changes.
    if (YesNo("hints", _showDeveloperHints)) SetDeveloperHintsState(_showDeveloperHints);
}

void DevTool::RenderLevels() { ImGui::TextUnformatted("Недоступно"); }

// Draws a page with a single button; choosing the tab alone does not leave the scene.
void DevTool::SwitchToEditor() {
    if (ImGui::Button("Открыть редактор")) _switchToEditor->Fire(0);
}

}  // namespace Tidewell::DevTools
