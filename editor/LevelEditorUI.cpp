/*
 * Level text is what moves through this class. It comes in through UpdateLevelData, which gives
 * the parsed level to the panels and the raw text to the storage, and goes out through
 * _info->GetLevelData for snapshots, autosaves and play. Other parts reach these methods by firing
 * signals, which Start subscribes to before it restores a level. Construct must have run by then,
 * since the injected pointers are used unchecked. After that Update drives the hot keys, the brush
 * and the autosave clock, while OnGUI draws in its own pass of the interface layer.
 */
#include "editor/LevelEditorUI.h"

#include <imgui.h>

#include "editor/EditorLayout.h"

#include "core/Levels/LevelDataJsonConverter.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/imgui/GuiLayer.h"
#include "platform/json/Json.h"
#include "platform/render/Graphics.h"
#include "platform/render/Input.h"

namespace Tidewell::LevelEditor {

void LevelEditorUI::Construct(
    std::shared_ptr<Game::ILevelDataManager> levelDataManager,
    std::shared_ptr<LevelEditorTutorialFloatActions> tutorial, std::shared_ptr<LevelEditorBrush> brush,
    std::shared_ptr<LevelEditorUICache> cache, std::shared_ptr<LevelEditorPanelLevel> panelLevel,
    std::shared_ptr<LevelEditorPanelElements> panelElements, std::shared_ptr<LevelEditorFloatActions> floatActions,
    std::shared_ptr<LevelEditorFloatField> floatField, std::shared_ptr<LevelEditorHotKeys> hotKeys,
    std::shared_ptr<LevelEditorInfo> info, std::shared_ptr<LevelDataStorage> storage,
    std::shared_ptr<FieldCreator> fieldCreator, std::shared_ptr<CommandsRunner> commandsRunner,
    std::shared_ptr<Game::SwitchToGameSignal> switchToGameSignal, std::shared_ptr<Engine::PreferenceStore> preferences,
    std::shared_ptr<Engine::Folders> folders, std::shared_ptr<LevelDataUpdaterSignal> levelDataUpdaterSignal,
    std::shared_ptr<LevelDataResetterSignal> levelDataResetterSignal,
    std::shared_ptr<UICacheUpdaterSignal> uiCacheUpdaterSignal, std::shared_ptr<LevelStarterSignal> levelStarterSignal,
    std::shared_ptr<AutoSaveFileSignal> autoSaveFileSignal, std::shared_ptr<OpenFileSignal> openFileSignal,
    std::shared_ptr<LoadLevelFromPrefsSignal> loadLevelFromPrefsSignal,
    std::shared_ptr<SwitchPatternSignal> switchPatternSignal,
    std::shared_ptr<ComparePatternSignal> comparePatternSignal, std::shared_ptr<AddPatternSignal> addPatternSignal,
    std::shared_ptr<RemovePatternSignal> removePatternSignal, std::shared_ptr<UndoSignal> undoSignal,
    std::shared_ptr<SnapshotSignal> snapshotSignal) {
    _levelDataManager = std::move(levelDataManager);
    _tutorial = std::move(tutorial);
    _brush = std::move(brush);
    _cache = std::move(cache);
    _panelLevel = std::move(panelLevel);
    _panelElements = std::move(panelElements);
    _floatActions = std::move(floatActions);
    _floatField = std::move(floatField);
    _hotKeys = std::move(hotKeys);
    _info = std::move(info);
    _storage = std::move(storage);
    _fieldCreator = std::move(fieldCreator);
    _commandsRunner = std::move(commandsRunner);
    _switchToGameSignal = std::move(switchToGameSignal);
    _preferences = std::move(preferences);
    _folders = std::move(folders);
    _levelDataUpdaterSignal = std::move(levelDataUpdaterSignal);
    _levelDataResetterSignal = std::move(levelDataResetterSignal);
    _uiCacheUpdaterSignal = std::move(uiCacheUpdaterSignal);
    _levelStarterSignal = std::move(levelStarterSignal);
    _autoSaveFileSignal = std::move(autoSaveFileSignal);
    _openFileSignal = std::move(openFileSignal);
    _loadLevelFromPrefsSignal = std::move(loadLevelFromPrefsSignal);
    _switchPatternSignal = std::move(switchPatternSignal);
    _comparePatternSignal = std::move(comparePatternSignal);
    _addPatternSignal = std::move(addPatternSignal);
    _removePatternSignal = std::move(removePatternSignal);
    _undoSignal = std::move(undoSignal);
    _snapshotSignal = std::move(snapshotSignal);
}

void LevelEditorUI::Start() {
    _nextAutoSaveTime = Engine::Time::TimeSinceStart() + _autoSavePeriod;
    _undoQueue.clear();
    // The handlers capture this, so OnDestroy has to clear the connections before the object goes.
    // They are made ahead of CheckAutoSave and the first snapshot, because a signal fired earlier
    // would find no handler here.
    _connections.Add(_levelDataUpdaterSignal->Subscribe([this](const std::string& text) { UpdateLevelData(text); }));
    _connections.Add(_levelDataResetterSignal->Subscribe([this] { ResetLevelData(); }));
    _connections.Add(
        _uiCacheUpdaterSignal->Subscribe([this](const std::string& key, bool value) { ChangeUICache(key, value); }));
    _connections.Add(_levelStarterSignal->Subscribe([this] { PlayLevel(); }));
    _connections.Add(_switchPatternSignal->Subscribe([this](int index) { SwitchPattern(index); }));
    _connections.Add(_comparePatternSignal->Subscribe([this](int index) { ComparePattern(index); }));
    _connections.Add(_addPatternSignal->Subscribe([this] { AddPattern(); }));
    _connections.Add(_removePatternSignal->Subscribe([this](int pattern) { RemovePattern(pattern); }));
    _connections.Add(_undoSignal->Subscribe([this] { UndoAction(); }));
    _connections.Add(_snapshotSignal->Subscribe([this] { TakeSnapshot(); }));
    CheckAutoSave();
    // Puts the restored level into the undo list as its first entry, so the first edit has
    // something to go back to.
    _snapshotSignal->Fire();
    // Without an interface layer OnGUI is never registered and _pass stays as it was made.
    if (Gui::GuiLayer* layer = Gui::GuiLayer::Current()) _pass = layer->AddPass("level editor", [this] { OnGUI(); });
}

void LevelEditorUI::OnDestroy() {
    _pass.Disconnect();
    _connections.Clear();
}

void LevelEditorUI::CheckAutoSave() {
    const auto autosave = AutoSavePath();
    if (_preferences->HasKey(LevelDataKey)) {
        // Back from playing the level.
        if (!UpdateLevelData(_preferences->GetString(LevelDataKey))) ResetLevelData();
        // The key is deleted only after this signal, so a listener can still read the text under
        // it. Once the key is gone, the next start turns to the autosave.
        _loadLevelFromPrefsSignal->Fire();
        (void)_preferences->DeleteKey(LevelDataKey);
    } else if (Engine::Files::FileExists(autosave)) {
        auto text = Engine::Files::ReadText(autosave);
        if (text && !text.Value().empty()) {
            if (!UpdateLevelData(text.Value())) {
                // An autosave that does not read is kept aside for a look, and the editor starts afresh.
                (void)Engine::Files::KeepAside(autosave);
                ResetLevelData();
            }
        } else {
            ResetLevelData();
            _openFileSignal->Fire(autosave.string());
        }
    } else {
        ResetLevelData();
        _storage->NewLevel(9, 9, false);
        WriteAutoSave();
    }
    // Update writes no autosave until this is set, so the file cannot be overwritten before it has
    // been looked at.
    _autoSaveChecked = true;
}

// A failure is logged and ends the attempt. The signal at the end goes out only for a file that
// was written.
void LevelEditorUI::WriteAutoSave() {
    const auto autosave = AutoSavePath();
    if (auto made = Engine::Files::CreateFolder(autosave.parent_path()); !made) {
        Engine::Log::Error("Unable to autosave the level: {0}", made.Error());
        return;
    }
    if (auto written = Engine::Files::WriteAtomic(autosave, _info->GetLevelData()); !written) {
        Engine::Log::Error("Unable to autosave the level: {0}", written.Error());
        return;
    }
    _autoSaveFileSignal->Fire(autosave.string());
}

// Each change rewrites the whole cache file, so nothing has to be saved at exit. A key that names
// no flag alters no flag, yet the file is still written.
void LevelEditorUI::ChangeUICache(const std::string& key, bool value) {
    _cache->Set(key, value);
    _cache->Write(CacheFolder(*_folders));
}

// Restoring, the updater signal and undo all come through here, so an undo also returns to pattern
// 0 and ends the comparison.
bool LevelEditorUI::UpdateLevelData(const std::string& newLevelData) {
    Game::LevelEditorFormat level;
    // The text is parsed into a local first, so a bad one leaves the patterns, the panels and the
    // storage as they were.
    if (auto error = LevelEditorInfo::ReadText(newLevelData, level)) {
        Engine::Log::Error("Unable to load the level into the editor: {0}", *error);
        _floatActions->NotifyValidationError("Не удалось загрузить уровень: " + *error);
        return false;
    }
    _pattern = 0;
    _patterns = static_cast<int>(level.Patterns.size());
    _comparePattern = -1;
    _floatField->UpdateData(level.Patterns.front());
    _panelLevel->UpdateData(level, false);
    _storage->SetJson(newLevelData);
    return true;
}

void LevelEditorUI::ResetLevelData() {
    Game::LevelEditorFormat level;
    _pattern = 0;
    _patterns = 1;
    _comparePattern = -1;
    _storage->NewLevel(9, 9, true);
    // Patterns.front() counts on a default-made LevelEditorFormat holding at least one pattern, in
    // step with _patterns being 1.
    _floatField->UpdateData(level.Patterns.front());
    _panelLevel->UpdateData(level, true);
}

void LevelEditorUI::SwitchPattern(int index) {
    _pattern = index;
    // A pattern is not compared with itself: with pattern 2 compared, switching to 2 ends the
    // comparison, while switching to 1 leaves it on.
    if (index == _comparePattern) _comparePattern = -1;
}

void LevelEditorUI::AddPattern() {
    ++_patterns;
    // The new pattern takes the last index: with two patterns the count becomes 3 and the switch
    // goes to index 2. The snapshot follows, which makes the addition an undo step of its own.
    _switchPatternSignal->Fire(_patterns - 1);
    _snapshotSignal->Fire();
}

void LevelEditorUI::RemovePattern(int pattern) {
    // The last pattern stays, since the rest of the class relies on there being at least one.
    if (_patterns < 2) return;
    --_patterns;
    _switchPatternSignal->Fire(pattern == 0 ? 0 : _pattern - 1);
    _snapshotSignal->Fire();
}

void LevelEditorUI::TakeSnapshot() {
    std::string text = _info->GetLevelData();
    // Makes room before adding: at ten entries the oldest goes, so the list never grows past
    // UNDO_SIZE.
    if (std::ssize(_undoQueue) > UNDO_SIZE - 1) _undoQueue.erase(_undoQueue.begin());
    _undoQueue.push_back(std::move(text));
}

void LevelEditorUI::UndoAction() {
    // The newest entry is the level as it stands, so a list of one holds nothing to go back to.
    if (_undoQueue.size() <= 1) return;
    _undoQueue.pop_back();
    // From A, B, C the pop drops C and B is loaded, leaving A, B. The text is copied because a
    // snapshot taken during the signal could move or erase the list's entries.
    const std::string text = _undoQueue.back();
    _levelDataUpdaterSignal->Fire(text);
}

void LevelEditorUI::PlayLevel() {
    // This text goes into the preferences before the scene changes. CheckAutoSave picks it up
    // there when the editor starts again.
    const std::string text = _info->GetLevelData();
    (void)_preferences->SetString(LevelDataKey, text);
    auto level = std::make_shared<Game::Level>();
    if (auto read = Json::Read(text, level->Data, Game::LevelDataJsonConverter::Settings); !read) {
        Engine::Log::Error("Unable to play the edited level: {0}", read.Error());
        return;
    }
    _levelDataManager->PrepareLevelData(level->Data, PlayedLevelId);
    _levelDataManager->ShuffleLevelData(level->Data, _pattern);
    level->Id = PlayedLevelId;
    level->Cohort = 0;
    // The steps play with the level, their cells turned as the level files' are.
    const int height = _fieldCreator->Patterns[static_cast<std::size_t>(_pattern)].Height;
    for (Game::TutorialData step : _tutorial->TutorialData)
        level->Tutorials.push_back(_levelDataManager->PrepareTutorialData(height, step));
    Game::StartGameOptions options;
    // The pointer is moved away here, so everything the level needs has to be set on it before
    // this line.
    options.LevelData = std::move(level);
    options.LevelPattern = _pattern;
    options.LevelType = Game::LevelType::Editor;
    _switchToGameSignal->Fire(options);
}

void LevelEditorUI::Update() {
    // Without graphics the hot keys and the brush are skipped, but the actions bar and the
    // autosave still run.
    if (Render::Graphics* graphics = Render::Graphics::Current()) {
        const Render::Input& input = graphics->GetInput();
        const Gui::GuiLayer* layer = Gui::GuiLayer::Current();
        // Hot keys are left alone while the interface holds the keyboard, or typing into a field
        // would trigger them.
        if (layer == nullptr || !layer->CapturesKeyboard()) _hotKeys->Check(input);
        const Render::Vector2 pointer = input.PointerPosition();
        _brush->Follow(pointer.x, pointer.y);
    }
    _floatActions->Update();
    // One autosave a frame until the due time has caught up.
    if (_autoSaveChecked && Engine::Time::TimeSinceStart() > _nextAutoSaveTime) {
        // The period is added to the due time, not to the present. Started at 5 s, saves fall due
        // at 25, 45 and 65; if a stall lasts until 70 s, three frames in a row save and the due
        // time ends at 85.
        _nextAutoSaveTime += _autoSavePeriod;
        WriteAutoSave();
    }
}

void LevelEditorUI::OnGUI() {
    // When the tutorial's Render returns true, nothing else is drawn in this frame.
    if (_tutorial->Render()) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The board takes what the panels leave.
    const bool narrow = EditorLayout::Narrow(screen);
    const bool sides = _panelLevel->IsOpen() || _panelElements->IsOpen();
    // On a 1280 by 720 screen that is not narrow, with every panel open and two patterns, left is
    // 300, right 1280 - 350 = 930, top 100 and footer 720 - 175 = 545, so the board gets 630 by
    // 445.
    const float left = narrow ? 10.0F : (_panelLevel->IsOpen() ? 300.0F : 40.0F);
    const float right = screen.x - (narrow ? 70.0F : (_panelElements->IsOpen() ? 350.0F : 70.0F));
    const float top = _floatActions->IsOpen() ? 100.0F : 40.0F;
    const float bar = narrow ? 35.0F : 0.0F;  // the field bar's second row
    const float footer = screen.y - (_floatField->IsOpen() ? (_patterns > 1 ? 175.0F : 110.0F) + bar : 45.0F);
    // On a narrow screen with a side panel open, the board ends 40 above SideTop instead of at the
    // field bar.
    const float bottom = narrow && sides ? EditorLayout::SideTop(screen) - 40 : footer;
    // The floor of 60 keeps both sizes positive when the panels leave less room than that.
    _fieldCreator->Render(left, top, std::max(60.0F, right - left), std::max(60.0F, bottom - top));
    _panelLevel->Render(_pattern);
    _panelElements->Render(_pattern);
    _floatActions->Render();
    _floatField->Render(_pattern, _patterns, _comparePattern);
    _brush->Render();
}

// A later launch therefore finds an autosave only if the run before it ended without passing
// through here.
void LevelEditorUI::OnApplicationQuit() {
    (void)_preferences->DeleteKey(LevelDataKey);
    (void)_preferences->DeleteKey(LevelEditorFloatActions::PathKey);
    (void)_preferences->DeleteKey(LevelEditorFloatActions::NumberKey);
    (void)Engine::Files::DeleteFile(AutoSavePath());
}

}  // namespace Tidewell::LevelEditor
