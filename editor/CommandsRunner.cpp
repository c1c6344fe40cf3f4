/*
 * Carries the editor's signals to the patterns held by the field. The last brush command and
 * direction received are kept here, and a later press applies them to the pattern being edited. A
 * press or a resize that changes something then fires the snapshot signal.
 */
#include "editor/CommandsRunner.h"

#include <algorithm>

namespace Tidewell::LevelEditor {

CommandsRunner::CommandsRunner(FieldCreator& fieldCreator, std::shared_ptr<SetCommandSignal> setCommandSignal,
                               std::shared_ptr<RunCommandSignal> runCommandSignal,
                               std::shared_ptr<RunResizeCommandSignal> runResizeCommandSignal,
                               std::shared_ptr<GuiBlockingSignal> guiBlockingSignal,
                               std::shared_ptr<SnapshotSignal> snapshotSignal)
    : _field(fieldCreator), _snapshotSignal(std::move(snapshotSignal)) {
    // Until the first command arrives a left press erases, since that is the default action of a
    // command.
    _connections.Add(setCommandSignal->Subscribe([this](const CellCommand& command, Game::ElementDirection direction) {
        Command = command;
        Direction = direction;
    }));
    _connections.Add(runCommandSignal->Subscribe([this](int index, const std::string& button) { Run(index, button); }));
    _connections.Add(runResizeCommandSignal->Subscribe([this](int width, int height) { Resize(width, height); }));
    _connections.Add(guiBlockingSignal->Subscribe([this](bool blocked) { CommandsBlocked = blocked; }));
}

void CommandsRunner::Run(int index, const std::string& button) {
    if (CommandsBlocked) return;
    // The snapshot follows the change, and only when Apply reports one.
    if (_field.Current().Apply(Command, Direction, index, button)) _snapshotSignal->Fire();
}

void CommandsRunner::Resize(int width, int height) {
    using F = Game::LevelEditorFormatField;
    width = std::clamp(width, F::MinWidth, F::MaxWidth);
    height = std::clamp(height, F::MinHeight, F::MaxHeight);
    EditorPattern& pattern = _field.Current();
    // Compared after the clamp: at the full width of 12, asking for 13 becomes 12 again and takes
    // no snapshot.
    if (pattern.Width == width && pattern.Height == height) return;
    // Every pattern is one board in different layouts: they keep one size.
    for (auto& each : _field.Patterns) each.Resize(width, height);
    _snapshotSignal->Fire();
}

}  // namespace Tidewell::LevelEditor
