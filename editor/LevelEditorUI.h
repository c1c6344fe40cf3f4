/*
 * Declares the object that holds the editor's shared state: which pattern is shown, how many there
 * are, which one is compared, and the undo list. The level being edited is not kept here as a
 * parsed object; the injected parts hold it, and LevelEditorInfo gives it as text when it is
 * needed. Injection has to fill the pointers before Start, and Start has to finish its restore
 * before Update may autosave. Most of the public methods that change state are also the handlers
 * of signals, so other parts can reach them without knowing this class.
 */
#pragma once
// The editor scene's one view: it restores the level at the start (the level played last, else the autosave,
// else a new 9 by 9 level), keeps the undo list (the ten newest level texts), the patterns, autosaves every 20 s
// of game time, draws every panel in one pass of the immediate-mode interface, and plays the level in the game
// scene. Quitting the application deletes the autosave and the preferences that carried a level into play.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/GameSignals.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Views/View.h"
#include "editor/CommandsRunner.h"
#include "editor/EditorSignals.h"
#include "editor/FieldCreator.h"
#include "editor/LevelDataStorage.h"
#include "editor/LevelEditorBrush.h"
#include "editor/LevelEditorFloatActions.h"
#include "editor/LevelEditorFloatField.h"
#include "editor/LevelEditorHotKeys.h"
#include "editor/LevelEditorInfo.h"
#include "editor/LevelEditorPanelElements.h"
#include "editor/LevelEditorPanelLevel.h"
#include "editor/LevelEditorTutorialFloatActions.h"
#include "editor/LevelEditorUICache.h"
#include "platform/engine/Connection.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Folders.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Injectable.h"

namespace Tidewell::LevelEditor {

// A scene component: the engine's hooks are overridden from View, and the dependencies come
// through an injected method instead of a constructor.
class LevelEditorUI : public View, public Inject::Injectable<LevelEditorUI> {
public:
    static constexpr const char* AutoSaveFilename = "crvo_le_autosave.json";
    // The preference that carries the level text into play and back: PlayLevel writes it, and
    // CheckAutoSave reads and then deletes it.
    static constexpr const char* LevelDataKey = "levelEditorData";
    // The present state counts as one of the ten, so at most nine undos are possible in a row.
    static constexpr int UNDO_SIZE = 10;
    // Passed to PrepareLevelData and also set as the played level's Id, so both see the same
    // number.
    static constexpr int PlayedLevelId = -100;
    // Where the interface cache and the autosave lie: the cache folder of the data folder.
    static std::filesystem::path CacheFolder(const Engine::Folders& folders) { return folders.Data() / "cache"; }

    // The definition named Construct repeats this list in the same order. A new dependency needs a
    // parameter in both places, a move in the body and a field below.
    INJECT_METHOD(std::shared_ptr<Game::ILevelDataManager> levelDataManager,
                  std::shared_ptr<LevelEditorTutorialFloatActions> tutorial, std::shared_ptr<LevelEditorBrush> brush,
                  std::shared_ptr<LevelEditorUICache> cache, std::shared_ptr<LevelEditorPanelLevel> panelLevel,
                  std::shared_ptr<LevelEditorPanelElements> panelElements,
                  std::shared_ptr<LevelEditorFloatActions> floatActions,
                  std::shared_ptr<LevelEditorFloatField> floatField, std::shared_ptr<LevelEditorHotKeys> hotKeys,
                  std::shared_ptr<LevelEditorInfo> info, std::shared_ptr<LevelDataStorage> storage,
                  std::shared_ptr<FieldCreator> fieldCreator, std::shared_ptr<CommandsRunner> commandsRunner,
                  std::shared_ptr<Game::SwitchToGameSignal> switchToGameSignal,
                  std::shared_ptr<Engine::PreferenceStore> preferences, std::shared_ptr<Engine::Folders> folders,
                  std::shared_ptr<LevelDataUpdaterSignal> levelDataUpdaterSignal,
                  std::shared_ptr<LevelDataResetterSignal> levelDataResetterSignal,
                  std::shared_ptr<UICacheUpdaterSignal> uiCacheUpdaterSignal,
                  std::shared_ptr<LevelStarterSignal> levelStarterSignal,
                  std::shared_ptr<AutoSaveFileSignal> autoSaveFileSignal,
                  std::shared_ptr<OpenFileSignal> openFileSignal,
                  std::shared_ptr<LoadLevelFromPrefsSignal> loadLevelFromPrefsSignal,
                  std::shared_ptr<SwitchPatternSignal> switchPatternSignal,
                  std::shared_ptr<ComparePatternSignal> comparePatternSignal,
                  std::shared_ptr<AddPatternSignal> addPatternSignal,
                  std::shared_ptr<RemovePatternSignal> removePatternSignal, std::shared_ptr<UndoSignal> undoSignal,
                  std::shared_ptr<SnapshotSignal> snapshotSignal);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void ChangeUICache(const std::string& key, bool value);
    // False (logged, the error window shown) when the text is no level; nothing changes then.
    bool UpdateLevelData(const std::string& newLevelData);
    // Goes back to one pattern with no comparison. The undo list is left alone, so the level
    // before the reset can still be reached if it was snapshot.
    void ResetLevelData();
    void PlayLevel();
    // The index is stored unchecked, and PlayLevel later uses it to index the field's patterns, so
    // it has to name an existing one.
    void SwitchPattern(int index);
    // Takes -1 to end the comparison.
    void ComparePattern(int index) { _comparePattern = index; }
    void AddPattern();
    // Does nothing when only one pattern is left. Only the count changes here; the patterns
    // themselves are in the field creator.
    void RemovePattern(int pattern);
    void UndoAction();
    // Call this after a change is complete, because UndoAction treats the newest entry as the
    // present state.
    void TakeSnapshot();
    // One pass of the interface: what the frame draws.
    void OnGUI();

    int Pattern() const { return _pattern; }
    // A count, not an index: the last pattern is Patterns() - 1.
    int Patterns() const { return _patterns; }
    int ComparedPattern() const { return _comparePattern; }
    // Oldest first; the last entry is the newest snapshot.
    const std::vector<std::string>& UndoQueue() const { return _undoQueue; }
    // Needs the injected folders, so it can be called only after Construct.
    std::filesystem::path AutoSavePath() const { return CacheFolder(*_folders) / AutoSaveFilename; }
    // This and the accessors below dereference the injected pointers, so they too are usable only
    // after Construct, and the references must not outlive the parts they name.
    LevelEditorInfo& Info() { return *_info; }
    LevelEditorFloatActions& Actions() { return *_floatActions; }
    LevelEditorPanelElements& Elements() { return *_panelElements; }
    LevelEditorPanelLevel& PanelLevel() { return *_panelLevel; }
    LevelEditorFloatField& FieldBar() { return *_floatField; }
    LevelEditorTutorialFloatActions& Tutorial() { return *_tutorial; }
    FieldCreator& Field() { return *_fieldCreator; }
    LevelEditorBrush& Brush() { return *_brush; }

private:
    // Called once, from Start, after the handlers are connected, since it fires signals and may
    // write the first autosave.
    void CheckAutoSave();
    void WriteAutoSave();

    // The parts and signals are shared with whoever else was given them, so a change made through
    // one of these pointers is seen by the others.
    std::shared_ptr<Game::ILevelDataManager> _levelDataManager;
    std::shared_ptr<LevelEditorTutorialFloatActions> _tutorial;
    std::shared_ptr<LevelEditorBrush> _brush;
    std::shared_ptr<LevelEditorUICache> _cache;
    std::shared_ptr<LevelEditorPanelLevel> _panelLevel;
    std::shared_ptr<LevelEditorPanelElements> _panelElements;
    std::shared_ptr<LevelEditorFloatActions> _floatActions;
    std::shared_ptr<LevelEditorFloatField> _floatField;
    std::shared_ptr<LevelEditorHotKeys> _hotKeys;
    std::shared_ptr<LevelEditorInfo> _info;
    std::shared_ptr<LevelDataStorage> _storage;
    std::shared_ptr<FieldCreator> _fieldCreator;
    std::shared_ptr<CommandsRunner> _commandsRunner;
    std::shared_ptr<Game::SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
    std::shared_ptr<Engine::Folders> _folders;
    std::shared_ptr<LevelDataUpdaterSignal> _levelDataUpdaterSignal;
    std::shared_ptr<LevelDataResetterSignal> _levelDataResetterSignal;
    std::shared_ptr<UICacheUpdaterSignal> _uiCacheUpdaterSignal;
    std::shared_ptr<LevelStarterSignal> _levelStarterSignal;
    std::shared_ptr<AutoSaveFileSignal> _autoSaveFileSignal;
    std::shared_ptr<OpenFileSignal> _openFileSignal;
    std::shared_ptr<LoadLevelFromPrefsSignal> _loadLevelFromPrefsSignal;
    std::shared_ptr<SwitchPatternSignal> _switchPatternSignal;
    std::shared_ptr<ComparePatternSignal> _comparePatternSignal;
    std::shared_ptr<AddPatternSignal> _addPatternSignal;
    std::shared_ptr<RemovePatternSignal> _removePatternSignal;
    std::shared_ptr<UndoSignal> _undoSignal;
    std::shared_ptr<SnapshotSignal> _snapshotSignal;

    // Set at the end of CheckAutoSave; until then the timed autosave is held back.
    bool _autoSaveChecked = false;
    // Measured on the clock of Engine::Time::TimeSinceStart, in seconds. Start sets it one period
    // ahead.
    double _nextAutoSaveTime = 0;
    double _autoSavePeriod = 20;
    // The pattern shown, counted from 0.
    int _pattern = 0;
    // Starts at 1 and is set again from the text at each successful load.
    int _patterns = 1;
    // The index of the pattern compared with the shown one, or -1 for none. SwitchPattern keeps it
    // from equalling _pattern.
    int _comparePattern = -1;
    // Whole level texts, not differences, so each entry can be loaded without the others.
    std::vector<std::string> _undoQueue;
    // The handlers in it capture this; OnDestroy clears it.
    Engine::ConnectionSet _connections;
    // The drawing pass, which also captures this and is therefore disconnected in OnDestroy.
    Engine::Connection _pass;
};

}  // namespace Tidewell::LevelEditor
