#pragma once
// Applies the brush's command to the pressed cell of the edited pattern (left: the command, right: the cell
// emptied, middle: the cell taken off or put back) and takes an undo snapshot after each change. Presses wait
// while the interface is blocked (a window or the tutorial panel).
#include <memory>
#include <string>

#include "board/Elements/Base/ElementDirection.h"
#include "editor/EditorSignals.h"
#include "editor/FieldCreator.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class CommandsRunner {
public:
    INJECT(CommandsRunner(FieldCreator& fieldCreator, std::shared_ptr<SetCommandSignal> setCommandSignal,
                          std::shared_ptr<RunCommandSignal> runCommandSignal,
                          std::shared_ptr<RunResizeCommandSignal> runResizeCommandSignal,
                          std::shared_ptr<GuiBlockingSignal> guiBlockingSignal,
                          std::shared_ptr<SnapshotSignal> snapshotSignal));

    CellCommand Command;
    Game::ElementDirection Direction = Game::ElementDirection::Down;
    bool CommandsBlocked = false;
    bool Cmd = false;  // the command key is held

    void Run(int index, const std::string& button);
    // A new size of the edited pattern, each side clamped to what a level holds.
    void Resize(int width, int height);

private:
    FieldCreator& _field;
    std::shared_ptr<SnapshotSignal> _snapshotSignal;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::LevelEditor
