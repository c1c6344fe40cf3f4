#pragma once
// Leaves the level editor the only way it is left besides playing: the application quits.
namespace Tidewell::LevelEditor {

class ExitEditorCommand {
public:
    void Execute();
};

}  // namespace Tidewell::LevelEditor
