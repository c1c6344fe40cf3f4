#pragma once
// The tutorial panel: the level's per-move tutorial steps, edited over the whole screen. The steps are written
// beside the level file (LevelEditorFiles::TutorialPath, gzip) on every save and autosave, read beside an
// opened file, carried through a play in the preference "levelEditorTutorialData" and emptied for a new level.
#include <memory>
#include <string>
#include <vector>

#include "core/Tutorials/TutorialData.h"
#include "editor/EditorSignals.h"
#include "editor/LevelDataStorage.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelEditorTutorialFloatActions {
public:
    static constexpr const char* PreferenceKey = "levelEditorTutorialData";

    INJECT(LevelEditorTutorialFloatActions(
        LevelDataStorage& levelDataStorage, std::shared_ptr<Engine::PreferenceStore> preferences,
        std::shared_ptr<OpenEditorSignal> openEditorSignal, std::shared_ptr<OpenFileSignal> openFileSignal,
        std::shared_ptr<AutoSaveFileSignal> autoSaveFileSignal, std::shared_ptr<SaveFileSignal> saveFileSignal,
        std::shared_ptr<LevelStarterSignal> levelStarterSignal,
        std::shared_ptr<LoadLevelFromPrefsSignal> loadLevelFromPrefsSignal,
        std::shared_ptr<LevelDataResetterSignal> resetLevelData, std::shared_ptr<GuiBlockingSignal> guiBlockingSignal));

    std::vector<Game::TutorialData> TutorialData;

    void ToggleActive();
    bool IsActive() const { return _mainPanelActive; }
    // Writes the steps beside a level; nothing without steps or without a path.
    void Save(const std::string& levelPath);
    void OpenFile(const std::string& filePath);
    void OnPlayLevel();
    void RestoreFromPreferences();
    std::string GetJson() const;
    static bool ParseJson(const std::string& text, std::vector<Game::TutorialData>& out);
    // Appends a step, as "+" does.
    void AddStep();
    void RemoveStep(int index);
    // Draws the panel when it is open; answers whether it is.
    bool Render();

private:
    void SortSteps();

    LevelDataStorage& _levelDataStorage;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
    std::shared_ptr<GuiBlockingSignal> _guiBlockingSignal;
    bool _mainPanelActive = false;
    int _currentTutorialIndex = 0;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::LevelEditor
