#pragma once
// The actions bar at the top: new, copy, open, save, save as, play and exit, the level number, and the error
// window. Levels are saved as gzip-compressed level texts ("<number>.json.gzx"); opening one that is not a level
// shows one error and keeps the level being edited.
#include <memory>
#include <optional>
#include <string>

#include "editor/EditorFileDialog.h"
#include "editor/EditorSignals.h"
#include "editor/LevelDataStorage.h"
#include "editor/LevelEditorInfo.h"
#include "editor/LevelEditorUICache.h"
#include "editor/LevelValidator.h"
#include "platform/engine/Folders.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelEditorFloatActions {
public:
    static constexpr const char* PathKey = "levelEditorPath";
    static constexpr const char* NumberKey = "levelEditorNumber";
    // The dialogs start in this folder of the data folder.
    static constexpr const char* LevelsFolder = "LevelEditor";

    INJECT(LevelEditorFloatActions(
        LevelEditorInfo& levelEditorInfo, LevelDataStorage& levelDataStorage, const LevelEditorUICache& cache,
        std::shared_ptr<Engine::PreferenceStore> preferences, std::shared_ptr<Engine::Folders> folders,
        std::shared_ptr<SaveFileSignal> saveFileSignal, std::shared_ptr<OpenFileSignal> openFileSignal,
        std::shared_ptr<SwitchPatternSignal> switchPatternSignal,
        std::shared_ptr<LevelDataUpdaterSignal> updateLevelData,
        std::shared_ptr<LevelDataResetterSignal> resetLevelData, std::shared_ptr<LevelStarterSignal> playLevel,
        std::shared_ptr<UICacheUpdaterSignal> updateUICache, std::shared_ptr<GuiBlockingSignal> guiBlockingSignal,
        std::shared_ptr<ExitEditorSignal> exitEditorSignal, std::shared_ptr<SetFilePathSignal> setFilePathSignal));

    void NewLevel();
    void CopyLevel();
    void SaveLevel();
    void SaveLevelAs();
    void OpenLevel();
    // Opening the chosen path: false, with the error window, when it holds no level.
    bool OpenPath(const std::string& path);
    bool SaveTo(const std::string& path);
    void PlayLevel();
    void CloseEditor() { _exitEditorSignal->Fire(); }
    void NotifyValidationError(const std::string& message);
    // "Ok" of the error window.
    void CloseValidationError();
    // The checks a level passes before it is played; a failure shows its message.
    bool ValidateLevel();

    void Show() { SetStatus(true); }
    void Hide() { SetStatus(false); }
    void Toggle() { SetStatus(!_actionsStatus); }
    bool IsOpen() const { return _actionsStatus; }
    // Once a frame, before the drawing: the interface unblocks the frame after the error window closed.
    void Update();
    void Render();

    const std::string& LevelPath() const { return _levelDataStorage.LevelPath; }
    void SetLevelPath(std::string path) { _levelDataStorage.LevelPath = std::move(path); }
    const std::string& LevelNumber() const { return _levelNumber; }
    const std::optional<std::string>& ValidationMessage() const { return _validationMessage; }
    EditorFileDialog& Dialog() { return _dialog; }
    std::filesystem::path LevelsFolderPath() const { return _folders->Data() / LevelsFolder; }

private:
    void SetStatus(bool open);
    void ReadLevelNumber();

    LevelEditorInfo& _levelEditorInfo;
    LevelDataStorage& _levelDataStorage;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
    std::shared_ptr<Engine::Folders> _folders;
    std::shared_ptr<SaveFileSignal> _saveFileSignal;
    std::shared_ptr<OpenFileSignal> _openFileSignal;
    std::shared_ptr<SwitchPatternSignal> _switchPatternSignal;
    std::shared_ptr<LevelDataUpdaterSignal> _updateLevelData;
    std::shared_ptr<LevelDataResetterSignal> _resetLevelData;
    std::shared_ptr<LevelStarterSignal> _playLevel;
    std::shared_ptr<UICacheUpdaterSignal> _updateUICache;
    std::shared_ptr<GuiBlockingSignal> _guiBlockingSignal;
    std::shared_ptr<ExitEditorSignal> _exitEditorSignal;
    bool _actionsStatus = true;
    std::string _levelNumber = "0";
    std::optional<std::string> _validationMessage;
    int _unblockIn = 0;
    EditorFileDialog _dialog;
    LevelValidator _validator;
};

}  // namespace Tidewell::LevelEditor
