#include "game_ui/Panels/BoardLevelGroup.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoardLevelGroup> registration;
}  // namespace

bool BoardLevelGroup::IsBoardLevel(const Game& game) { return game.Field != nullptr && game.Field->Count() > 0; }

void BoardLevelGroup::Update() {
    if (_game == nullptr) return;  // not injected yet
    const bool board = IsBoardLevel(*_game);
    for (auto& each : _boardOnly)
        if (Engine::Node* node = each.Get(); node != nullptr && board) node->SetActive(true);
    SetEnabled(false);
}

}  // namespace Tidewell::Game
