/*
 * Switches the controls' node off when the injected game has no field or one with a zero side;
 * injection and Awake both run the check.
 */
#include "game_ui/Boosters/BoardLevelControls.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoardLevelControls> registration;
}  // namespace

void BoardLevelControls::InjectFrom(Inject::Container& container) {
    container.Inject(*this);
    HideWithoutBoard();
}

void BoardLevelControls::HideWithoutBoard() {
    if (!_game) return;  // not injected yet
    // A missing field counts as 0 by 0.
    const Render::Vector2Int size = _game->Field ? _game->Field->Size() : Render::Vector2Int{0, 0};
    if (size.x <= 0 || size.y <= 0) GetNode().SetActive(false);
}

}  // namespace Tidewell::Game
