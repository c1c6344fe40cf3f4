/*
 * Runs the file actions of the editor: it moves the level between the shared LevelDataStorage, the
 * disk and the other editor parts, which it reaches through signals. Saving and checking both take
 * their text from LevelEditorInfo, and opening sends the text that was read out through the update
 * signal. Path and number are meant to change together, since the path decides whether a save asks
 * for a name. Errors meet in one message that blocks the interface; Update, called before Render
 * in each frame, lifts the block after a short countdown.
 */
#include "editor/LevelEditorFloatActions.h"

#include <imgui.h>

#include "editor/LevelEditorFiles.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/imgui/GuiLayer.h"

namespace Tidewell::LevelEditor {

LevelEditorFloatActions::LevelEditorFloatActions(
    LevelEditorInfo& levelEditorInfo, LevelDataStorage& levelDataStorage, const LevelEditorUICache& cache,
    std::shared_ptr<Engine::PreferenceStore> preferences, std::shared_ptr<Engine::Folders> folders,
    std::shared_ptr<SaveFileSignal> saveFileSignal, std::shared_ptr<OpenFileSignal> openFileSignal,
    std::shared_ptr<SwitchPatternSignal> switchPatternSignal, std::shared_ptr<LevelDataUpdaterSignal> updateLevelData,
    std::shared_ptr<LevelDataResetterSignal> resetLevelData, std::shared_ptr<LevelStarterSignal> playLevel,
    std::shared_ptr<UICacheUpdaterSignal> updateUICache, std::shared_ptr<GuiBlockingSignal> guiBlockingSignal,
    std::shared_ptr<ExitEditorSignal> exitEditorSignal, std::shared_ptr<SetFilePathSignal> setFilePathSignal)
    : _levelEditorInfo(levelEditorInfo), _levelDataStorage(levelDataStorage), _preferences(std::move(preferences)),
      _folders(std::move(folders)), _saveFileSignal(std::move(saveFileSignal)),
      _openFileSignal(std::move(openFileSignal)), _switchPatternSignal(std::move(switchPatternSignal)),
      _updateLevelData(std::move(updateLevelData)), _resetLevelData(std::move(resetLevelData)),
      _playLevel(std::move(playLevel)), _updateUICache(std::move(updateUICache)),
      _guiBlockingSignal(std::move(guiBlockingSignal)), _exitEditorSignal(std::move(exitEditorSignal)),
      _actionsStatus(cache.actions) {
    // The path and number survive a play of the level.
    if (_preferences->HasKey(NumberKey)) {
        // Each key is deleted once read, so the values are handed over a single time and a later
        // start without a play begins at number 0 with no path.
        _levelNumber = _preferences->GetString(NumberKey);
        (void)_preferences->DeleteKey(NumberKey);
    }
    if (_preferences->HasKey(PathKey)) {
        _levelDataStorage.LevelPath = _preferences->GetString(PathKey);
        setFilePathSignal->Fire(_levelDataStorage.LevelPath);
        (void)_preferences->DeleteKey(PathKey);
    }
}

// The bar's button and Show, Hide and Toggle all pass through here, so the cached state follows
// the bar.
void LevelEditorFloatActions::SetStatus(bool open) {
    _actionsStatus = open;
    _updateUICache->Fire("actions", open);
}

void LevelEditorFloatActions::ReadLevelNumber() {
    _levelNumber = LevelEditorFiles::ReadLevelNumber(_levelDataStorage.LevelPath);
}

void LevelEditorFloatActions::NewLevel() {
    // With the path empty, the next SaveLevel goes to the save as dialog instead of overwriting
    // the level edited before.
    _levelDataStorage.LevelPath.clear();
    _levelNumber = "0";
    _resetLevelData->Fire();
}

// Writes the current level without touching LevelPath or firing the save signal; both are left to
// the callers, which act on the result. A failure has already been shown when this returns false.
bool LevelEditorFloatActions::SaveTo(const std::string& path) {
    const auto bytes = LevelEditorFiles::Zip(_levelEditorInfo.GetLevelData());
    if (auto made = Engine::Files::CreateFolder(std::filesystem::path(path).parent_path()); !made) {
        NotifyValidationError("Не удалось сохранить уровень: " + made.Error());
        return false;
    }
    if (auto written = Engine::Files::WriteAtomic(path, bytes); !written) {
        NotifyValidationError("Не удалось сохранить уровень: " + written.Error());
        return false;
    }
    return true;
}

void LevelEditorFloatActions::SaveLevel() {
    if (_levelDataStorage.LevelPath.empty()) {
        SaveLevelAs();
        return;
    }
    if (SaveTo(_levelDataStorage.LevelPath)) _saveFileSignal->Fire(_levelDataStorage.LevelPath);
}

void LevelEditorFloatActions::SaveLevelAs() {
    // A level without a path is offered as 0.json.gzx, whatever number is held.
    const std::string name = _levelDataStorage.LevelPath.empty() ? "0" : _levelNumber;
    _dialog.Show("Сохранить уровень", LevelsFolderPath(),
                 (LevelsFolderPath() / (name + std::string(LevelEditorFiles::LevelExtension))).string(),
                 {std::string(LevelEditorFiles::LevelExtension)}, [this](const std::string& path) {
                     // An empty path means nothing was chosen. The path and number change only
                     // after the write succeeded, so a failed save as leaves the level tied to its
                     // former file.
                     if (path.empty()) return;
                     if (!SaveTo(path)) return;
                     _levelDataStorage.LevelPath = path;
                     ReadLevelNumber();
                     _saveFileSignal->Fire(_levelDataStorage.LevelPath);
                 });
}

void LevelEditorFloatActions::CopyLevel() {
    SaveLevel();
    if (_levelDataStorage.LevelPath.empty()) return;  // the save as is still open, or was cancelled
    const auto folder = std::filesystem::path(_levelDataStorage.LevelPath).parent_path();
    // Only the name changes here: with 12.json.gzx just saved, the number becomes 12-1 and the
    // path 12-1.json.gzx in the same folder. The copy itself is written by the next save.
    _levelNumber = LevelEditorFiles::CopyLevelNumber(_levelNumber);
    _levelDataStorage.LevelPath = (folder / (_levelNumber + std::string(LevelEditorFiles::LevelExtension))).string();
}

void LevelEditorFloatActions::OpenLevel() {
    _dialog.Show("Открыть уровень", LevelsFolderPath(), LevelsFolderPath().string() + "/", {".gzx", ".json"},
                 [this](const std::string& path) {
                     if (!path.empty()) OpenPath(path);
                 });
}

bool LevelEditorFloatActions::OpenPath(const std::string& path) {
    std::string error;
    auto text = LevelEditorFiles::LoadAnySourceTextContent(path, &error);
    Game::LevelEditorFormat level;
    if (text) {
        // The parsed level serves only as a check; the text itself is what gets sent on below. A
        // returned message means the text was read from disk but is no level.
        if (auto wrong = LevelEditorInfo::ReadText(*text, level)) error = *wrong;
    }
    if (!text || !error.empty()) {
        // The level being edited stays as it was.
        Engine::Log::Error("Unable to open the level {0}: {1}", path, error);
        NotifyValidationError("Не удалось открыть уровень: " + error);
        return false;
    }
    // Pattern 0 is selected before the new data goes out, since an index kept from the old level
    // could lie beyond the patterns of the new one.
    _switchPatternSignal->Fire(0);
    _levelDataStorage.LevelPath = path;
    ReadLevelNumber();
    _updateLevelData->Fire(*text);
    _openFileSignal->Fire(_levelDataStorage.LevelPath);
    return true;
}

bool LevelEditorFloatActions::ValidateLevel() {
    // Checks the same text that SaveTo would write, so the unsaved state of the editor is what
    // counts, not the file.
    const ValidationResult result = _validator.Validate(_levelEditorInfo.GetLevelData());
    if (!result.IsValid) NotifyValidationError(result.Message);
    return result.IsValid;
}

void LevelEditorFloatActions::PlayLevel() {
    if (!ValidateLevel()) return;
    (void)_preferences->SetString(PathKey, _levelDataStorage.LevelPath);
    (void)_preferences->SetString(NumberKey, _levelNumber);
    // Fired last, because the path and number must already be stored for the constructor to find
    // them after the play.
    _playLevel->Fire();
}

void LevelEditorFloatActions::NotifyValidationError(const std::string& message) {
    // An empty message opens no window, so blocking for it would leave no Ok button to lift the
    // block. A later message replaces the one on show.
    if (message.empty()) return;
    _validationMessage = message;
    _guiBlockingSignal->Fire(true);
}

void LevelEditorFloatActions::CloseValidationError() {
    // Without a message there is no block of this window's to lift, and starting the countdown
    // would release one held by something else.
    if (!_validationMessage) return;
    _validationMessage.reset();
    _unblockIn = 2;  // the next frame's, so the closing click does not reach the board
}

void LevelEditorFloatActions::Update() {
    // Ok pressed while drawing frame N sets 2; Update brings it to 1 in frame N+1 and to 0 in N+2,
    // where the unblocking fires once. At 0 the countdown rests.
    if (_unblockIn > 0 && --_unblockIn == 0) _guiBlockingSignal->Fire(false);
}

void LevelEditorFloatActions::Render() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
    // Centres the 30 pixel button; it sits at 65, below the open bar, or at the screen's top edge
    // when the bar is hidden.
    ImGui::SetNextWindowPos(ImVec2((screen.x - 30) / 2, _actionsStatus ? 65.0F : 0.0F));
    ImGui::Begin("##actionsToggle", nullptr, Fixed);
    // ImGui takes the identity from the ### part alone, so the button stays the same one when its
    // arrow changes.
    if (ImGui::Button(_actionsStatus ? "\u2191###actionsToggle" : "\u2193###actionsToggle", ImVec2(30, 25)))
        SetStatus(!_actionsStatus);
    ImGui::End();
    if (_actionsStatus) {
        // The 0.5 pivot centres the bar on the middle of the screen whatever width its contents
        // give it.
        ImGui::SetNextWindowPos(ImVec2(screen.x / 2, 10), ImGuiCond_Always, ImVec2(0.5F, 0));
        ImGui::Begin("##actions", nullptr, Fixed);
        if (ImGui::Button("Новый")) NewLevel();
        ImGui::SameLine();
        if (ImGui::Button("Копия")) CopyLevel();
        ImGui::SameLine();
        if (ImGui::Button("Открыть")) OpenLevel();
        ImGui::SameLine();
        ImGui::BeginDisabled();
        ImGui::SetNextItemWidth(60);
        // The field gets a copy and is disabled: the number is shown here but changed only by the
        // actions.
        std::string number = _levelNumber;
        Gui::InputText("##levelNumber", number);
        ImGui::EndDisabled();
        ImGui::SameLine();
        if (ImGui::Button("Сохранить")) SaveLevel();
        ImGui::SameLine();
        if (ImGui::Button("Сохранить Как")) SaveLevelAs();
        ImGui::SameLine();
        if (ImGui::Button("Играть")) PlayLevel();
        ImGui::SameLine();
        if (ImGui::Button("Выйти")) CloseEditor();
        ImGui::End();
    }
    // Drawn outside the bar's branch, so an open dialog stays usable when the bar is hidden.
    _dialog.Render();
    if (_validationMessage) {
        ImGui::SetNextWindowPos(ImVec2((screen.x - 450) / 2, (screen.y - 150) / 2));
        ImGui::SetNextWindowSize(ImVec2(450, 200));
        ImGui::Begin("Ошибка###validation", nullptr,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoResize);
        // Passed through %s because a message can contain file paths, and a percent sign in one
        // must not be taken as a format.
        ImGui::TextWrapped("%s", _validationMessage->c_str());
        // Closing drops the message at once, so nothing after this line may read it; End still has
        // to pair with Begin.
        if (ImGui::Button("Ok", ImVec2(100, 0))) CloseValidationError();
        ImGui::End();
    }
}

}  // namespace Tidewell::LevelEditor
