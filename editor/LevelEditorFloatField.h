#pragma once
// The field bar at the bottom: the board's size ("##fieldWidth", "##fieldHeight", "Обновить" resizes every
// pattern), "Очистить" (empties the edited pattern), the pattern commands, the eye that hides the board, the
// eraser, undo and the entry to the tutorial panel; with two patterns or more, the pattern strip above it.
#include <memory>
#include <string>

#include "editor/CommandsRunner.h"
#include "editor/EditorSignals.h"
#include "editor/FieldCreator.h"
#include "editor/LevelEditorBrush.h"
#include "editor/LevelEditorUICache.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelEditorFloatField {
public:
    INJECT(LevelEditorFloatField(
        const LevelEditorUICache& cache, FieldCreator& fieldCreator, LevelEditorBrush& brush,
        std::shared_ptr<SwitchPatternSignal> switchPatternSignal, std::shared_ptr<AddPatternSignal> addPatternSignal,
        std::shared_ptr<RemovePatternSignal> removePatternSignal,
        std::shared_ptr<ComparePatternSignal> comparePatternSignal, std::shared_ptr<UndoSignal> undoSignal,
        std::shared_ptr<UICacheUpdaterSignal> updateUICache, std::shared_ptr<OpenEditorSignal> openEditorSignal,
        std::shared_ptr<RunResizeCommandSignal> runResizeCommandSignal,
        std::shared_ptr<SnapshotSignal> snapshotSignal));

    // Kept for the whole run: the next level starts at the last size.
    static int _fieldWidth, _fieldHeight;
    static std::string _fieldWidthValue, _fieldHeightValue;

    void UpdateData(const Game::LevelEditorFormatField& field);
    void UpdateFieldSize();
    void ClearField();
    void Render(int pattern, int patterns, int comparePattern);
    void AddPattern() { _addPatternSignal->Fire(); }
    void RemovePattern(int pattern) { _removePatternSignal->Fire(pattern); }
    void Erase() { _brush.Eraser(); }
    void Undo() { _undoSignal->Fire(); }
    void OpenTutorial() { _openEditorSignal->Fire(); }
    void FieldHiddenToggle() { _fieldCreator.Hidden = !_fieldCreator.Hidden; }
    void Show() { SetStatus(true); }
    void Hide() { SetStatus(false); }
    void Toggle() { SetStatus(!_fieldStatus); }
    bool IsOpen() const { return _fieldStatus; }

private:
    void SetStatus(bool open);

    FieldCreator& _fieldCreator;
    LevelEditorBrush& _brush;
    std::shared_ptr<SwitchPatternSignal> _switchPatternSignal;
    std::shared_ptr<AddPatternSignal> _addPatternSignal;
    std::shared_ptr<RemovePatternSignal> _removePatternSignal;
    std::shared_ptr<ComparePatternSignal> _comparePatternSignal;
    std::shared_ptr<UndoSignal> _undoSignal;
    std::shared_ptr<UICacheUpdaterSignal> _updateUICache;
    std::shared_ptr<OpenEditorSignal> _openEditorSignal;
    std::shared_ptr<RunResizeCommandSignal> _runResizeCommandSignal;
    std::shared_ptr<SnapshotSignal> _snapshotSignal;
    bool _fieldStatus = true;
};

}  // namespace Tidewell::LevelEditor
