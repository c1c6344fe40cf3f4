#pragma once
// The level text of the editor's state: the level panel's weights, settings and goals, one field entry per
// pattern from the grid (the cells stand in it as JSON, not as a quoted text) and the time it was made. The
// same text serves the autosave, the undo list, the level files and the play of the level.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Format/LevelEditorFormat.h"
#include "core/Time/IRealTime.h"
#include "editor/FieldCreator.h"
#include "editor/LevelEditorPanelLevel.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelEditorInfo {
public:
    INJECT(LevelEditorInfo(LevelEditorPanelLevel& panelLevel, FieldCreator& fieldCreator,
                           std::shared_ptr<IRealTime> realTime))
        : _panelLevel(panelLevel), _fieldCreator(fieldCreator), Clock([realTime] { return realTime->Now(); }) {}

    std::string GetLevelData() const;
    std::vector<Game::LevelEditorFormatField> GenerateFields() const;

    // Reads a level text as the editor keeps it; the error names what is wrong (the text, its JSON, a field of
    // a size no board has, a cell that does not read) and `out` is then left alone.
    static std::optional<std::string> ReadText(std::string_view text, Game::LevelEditorFormat& out);

private:
    LevelEditorPanelLevel& _panelLevel;
    FieldCreator& _fieldCreator;

public:
    // Whole seconds since 1970, UTC; the game clock unless a test fixes it.
    std::function<int()> Clock;
};

}  // namespace Tidewell::LevelEditor
