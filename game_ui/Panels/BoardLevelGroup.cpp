/*
 * Does its work from the frame update: it returns early until the game is injected, then disables
 * itself and rearranges the layout at most once.
 */
#include "game_ui/Panels/BoardLevelGroup.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoardLevelGroup> registration;
}  // namespace

// A field whose count is 0 is treated like no field.
bool BoardLevelGroup::IsBoardLevel(const Game& game) { return game.Field != nullptr && game.Field->Count() > 0; }

void BoardLevelGroup::Update() {
    if (_game == nullptr) return;  // not injected yet
    // Comes before the work because the shift adds up: a node at 100 with a shift of 50 belongs at
    // 150, and a second run would put it at 200.
    SetEnabled(false);
    if (!IsBoardLevel(*_game)) return;
    for (auto& each : _boardOnly)
        if (Engine::Node* node = each.Get()) node->SetActive(true);
    for (auto& each : _battleOnly)
        if (Engine::Node* node = each.Get()) node->SetActive(false);
    for (auto& each : _boardMoved) {
        Engine::Node* node = each.Get();
        auto* rect = node != nullptr ? node->GetComponent<UI::RectTransform>() : nullptr;
        if (rect != nullptr) rect->SetAnchoredPosition(rect->AnchoredPosition() + _boardShift);
    }
}

}  // namespace Tidewell::Game
