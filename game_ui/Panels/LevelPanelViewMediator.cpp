/*
 * On registering, hands the panel one text, picked from the game in order of preference.
 */
#include "game_ui/Panels/LevelPanelViewMediator.h"

#include <string>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LevelPanelViewMediator> registration;
}  // namespace

void LevelPanelViewMediator::OnRegister() {
    if (_game->LevelId) {
        View->Initialize(*_game->LevelId);
    } else {
        // Without level data the text is empty, which shows the icon.
        View->Initialize(_game->LevelData != nullptr ? std::to_string(_game->LevelData->Id) : std::string());
    }
}

}  // namespace Tidewell::Game
