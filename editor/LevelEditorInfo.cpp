#include "editor/LevelEditorInfo.h"

#include "platform/json/Json.h"

namespace Tidewell::LevelEditor {

std::vector<Game::LevelEditorFormatField> LevelEditorInfo::GenerateFields() const {
    std::vector<Game::LevelEditorFormatField> fields;
    for (const EditorPattern& pattern : _fieldCreator.Patterns) fields.push_back(pattern.ToFormat());
    return fields;
}

std::string LevelEditorInfo::GetLevelData() const {
    Game::LevelEditorFormat format;
    format.Patterns = GenerateFields();
    format.Generator = _panelLevel.GetGeneratorData();
    format.Settings = _panelLevel.GetSettingsData();
    format.Tasks = _panelLevel.GetTasksData();
    format.System.Time = Clock ? Clock() : 0;
    // The cells are a JSON value of the record: they are written in place, never as a quoted text.
    return Json::Write(format, Json::Naming::CamelCase, {.SkipNulls = true});
}

std::optional<std::string> LevelEditorInfo::ReadText(std::string_view text, Game::LevelEditorFormat& out) {
    return EditorPattern::ReadLevelText(text, out);
}

}  // namespace Tidewell::LevelEditor
