/*
 * Replaces the edited level as a whole, either read from a text or built empty, then fires the
 * data signal followed by the redraw signal with the new level already in place.
 */
#include "editor/LevelDataStorage.h"

#include "core/Levels/LevelDataJsonConverter.h"
#include "editor/EditorPattern.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell::LevelEditor {

bool LevelDataStorage::SetJson(std::string_view text) {
    // Parsed into a local, so a text that fails part way cannot leave LevelData half filled.
    Game::LevelData read;
    if (auto result = Json::Read(text, read, Game::LevelDataJsonConverter::Settings); !result) {
        Engine::Log::Error("Unable to read the edited level: {0}", result.Error());
        return false;
    }
    LevelData = std::move(read);
    _updateFieldDataSignal->Fire(LevelData);
    _renderSignal->Fire(true);
    return true;
}

void LevelDataStorage::NewLevel(int width, int height, bool /*forceClear*/) {
    LevelData = Game::LevelData{};
    Json::Value patterns = Json::Value::MakeArray();
    // LevelData keeps its patterns as a JSON array, so the grid is converted before it is stored.
    patterns.Append(Json::ToValue(EditorPattern::Make(width, height).ToFormat(), Json::Naming::CamelCase));
    LevelData.Patterns = std::move(patterns);
    _updateFieldDataSignal->Fire(LevelData);
    _renderSignal->Fire(true);
}

}  // namespace Tidewell::LevelEditor
