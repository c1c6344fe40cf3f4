#pragma once
// The level editor's signals: its panels talk only through them. Each is declared by the editor scene's
// installer, so each editor scene has its own; the table of who fires and who hears is docs/architecture.md's.
#include <string>
#include <vector>

#include "board/Elements/Base/ElementColor.h"
#include "board/Elements/Base/ElementDirection.h"
#include "core/Game/BoosterType.h"
#include "core/Levels/Level.h"
#include "editor/CellCommand.h"
#include "platform/inject/Signal.h"

namespace Tidewell::LevelEditor {

class LevelStarterSignal : public Inject::Signal<> {};
class UICacheUpdaterSignal : public Inject::Signal<std::string, bool> {};
class LevelDataUpdaterSignal : public Inject::Signal<std::string> {};
class LevelDataResetterSignal : public Inject::Signal<> {};
class SetCommandSignal : public Inject::Signal<CellCommand, Game::ElementDirection> {};
// A cell's index (row by row from the top left) and the button: "left", "right" or "middle".
class RunCommandSignal : public Inject::Signal<int, std::string> {};
class RunRedirectCommandSignal : public Inject::Signal<int, Game::ElementDirection> {};
// A new width and height of the edited pattern.
class RunResizeCommandSignal : public Inject::Signal<int, int> {};
class SwitchPatternSignal : public Inject::Signal<int> {};
class ComparePatternSignal : public Inject::Signal<int> {};
class AddPatternSignal : public Inject::Signal<> {};
class RemovePatternSignal : public Inject::Signal<int> {};
class UpdateQueueSignal : public Inject::Signal<int, std::vector<Game::ElementColor>> {};
class UpdateBoosterQueueSignal : public Inject::Signal<int, std::vector<int>> {};  // BoosterType values, -1 none
class ToggleCellCheckSignal : public Inject::Signal<int> {};
class UpdateFieldDataSignal : public Inject::Signal<Game::LevelData> {};
class RenderSignal : public Inject::Signal<bool> {};
class PlaceCellSignal : public Inject::Signal<int, int> {};
class GuiBlockingSignal : public Inject::Signal<bool> {};
class ExitEditorSignal : public Inject::Signal<> {};
class OpenEditorSignal : public Inject::Signal<> {};
class OpenFileSignal : public Inject::Signal<std::string> {};
class SaveFileSignal : public Inject::Signal<std::string> {};
class AutoSaveFileSignal : public Inject::Signal<std::string> {};
class LoadLevelFromPrefsSignal : public Inject::Signal<> {};
class SetFilePathSignal : public Inject::Signal<std::string> {};
class UndoSignal : public Inject::Signal<> {};
class SnapshotSignal : public Inject::Signal<> {};
class ChangeDirectionSignal : public Inject::Signal<Game::ElementDirection> {};

}  // namespace Tidewell::LevelEditor
