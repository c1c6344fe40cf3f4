#pragma once
// The editor's board: every pattern's grid, the one being edited drawn as a grid of pressable cells in the
// immediate-mode interface ("cell<index>", row by row from the top left; a press fires RunCommandSignal with
// the button), the compared one beside it. Rebuilt from the level on UpdateFieldDataSignal; a pattern added
// starts as a copy of pattern 0.
#include <memory>
#include <vector>

#include "editor/EditorPattern.h"
#include "editor/EditorSignals.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class FieldCreator {
public:
    INJECT(FieldCreator(
        std::shared_ptr<UpdateFieldDataSignal> updateFieldDataSignal,
        std::shared_ptr<RunCommandSignal> runCommandSignal, std::shared_ptr<SwitchPatternSignal> switchPatternSignal,
        std::shared_ptr<ComparePatternSignal> comparePatternSignal, std::shared_ptr<AddPatternSignal> addPatternSignal,
        std::shared_ptr<RemovePatternSignal> removePatternSignal, std::shared_ptr<UpdateQueueSignal> updateQueueSignal,
        std::shared_ptr<UpdateBoosterQueueSignal> updateBoosterQueueSignal,
        std::shared_ptr<GuiBlockingSignal> guiBlockingSignal));

    std::vector<EditorPattern> Patterns{EditorPattern::Make(9, 9)};
    int Edited = 0;
    int Compared = -1;
    bool Hidden = false;   // the field bar's eye
    bool Blocked = false;  // a window or the tutorial panel holds the interface

    EditorPattern& Current() { return Patterns[static_cast<std::size_t>(Edited)]; }
    // Draws the board within the rectangle (screen pixels).
    void Render(float x, float y, float width, float height);
    // The screen centre of a cell of the edited pattern as last drawn (for a pointer to press it).
    bool CellCentre(int index, float& x, float& y) const;

private:
    void Rebuild(const Game::LevelData& data);
    void DrawPattern(const EditorPattern& pattern, float x, float y, float cell, bool pressable);

    std::shared_ptr<RunCommandSignal> _runCommandSignal;
    float _cellX = 0, _cellY = 0, _cellSize = 0;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::LevelEditor
