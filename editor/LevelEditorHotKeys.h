#pragma once
// The editor's keys, checked once a frame; the first that matches acts. The command key is the left command
// key or, on a desktop keyboard, the left control key. Keys reach nothing while a text field has the keyboard.
//   command+O open, command+S save, command+Z undo, command+1..4 flip the level panel, the elements panel, the
//   actions bar, the field bar; F hides all four, G shows them; space or period the next brush option, comma
//   the previous; the arrows the brush's direction; escape empties the hand, I takes the picker, E the eraser.
#include <memory>

#include "editor/CommandsRunner.h"
#include "editor/EditorSignals.h"
#include "editor/LevelEditorBrush.h"
#include "editor/LevelEditorFloatActions.h"
#include "editor/LevelEditorFloatField.h"
#include "editor/LevelEditorPanelElements.h"
#include "editor/LevelEditorPanelLevel.h"
#include "platform/inject/Inject.h"

namespace Render {
class Input;
}

namespace Tidewell::LevelEditor {

class LevelEditorHotKeys {
public:
    INJECT(LevelEditorHotKeys(LevelEditorPanelLevel& panelLevel, LevelEditorPanelElements& panelElements,
                              LevelEditorFloatActions& floatActions, LevelEditorFloatField& floatField,
                              LevelEditorBrush& brush, std::shared_ptr<UndoSignal> undoSignal,
                              CommandsRunner& commandsRunner))
        : _panelLevel(panelLevel), _panelElements(panelElements), _floatActions(floatActions), _floatField(floatField),
          _brush(brush), _undoSignal(std::move(undoSignal)), _commandsRunner(commandsRunner) {}

    void Check(const Render::Input& input);

private:
    LevelEditorPanelLevel& _panelLevel;
    LevelEditorPanelElements& _panelElements;
    LevelEditorFloatActions& _floatActions;
    LevelEditorFloatField& _floatField;
    LevelEditorBrush& _brush;
    std::shared_ptr<UndoSignal> _undoSignal;
    CommandsRunner& _commandsRunner;
    bool _cmd = false;
};

}  // namespace Tidewell::LevelEditor
