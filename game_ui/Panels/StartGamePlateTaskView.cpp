/*
 * Fills a goal line from its task: the icon is looked up by name in the atlas and the required
 * amount is written as text.
 */
#include "game_ui/Panels/StartGamePlateTaskView.h"

#include <algorithm>
#include <string>

#include "board/Tasks/TaskHelpers.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<StartGamePlateTaskView> registration;
}  // namespace

void StartGamePlateTaskView::Initialize(const ITask& task, const Game& game) {
    const std::string icon = TaskHelpers::GetTaskIconNameByTask(task, game);
    const auto& sprites = _taskIconsAtlas.sprites;
    // A name missing from the atlas is logged and leaves the image unchanged; the amount is still
    // written.
    if (std::find(sprites.begin(), sprites.end(), icon) != sprites.end()) {
        _taskIcon->SetSprite(icon);
    } else {
        Engine::Log::Error("The atlas {0} has no sprite {1}", _taskIconsAtlas.name, icon);
    }
    _taskLabel->SetText(std::to_string(task.RequiredAmount()));
}

}  // namespace Tidewell::Game
