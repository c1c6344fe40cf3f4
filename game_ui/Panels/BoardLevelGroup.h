#pragma once
// Shows the panels that belong to a board (the toolbar, the level panel) only on a level with a field: on the
// first frame after the scene's container injected it, its listed nodes become active on a board level and stay
// as the layout left them (inactive) otherwise.
// Settings (layout data): _boardOnly (node paths).
#include <memory>
#include <vector>

#include "board/Game.h"
#include "platform/engine/Component.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Game {

class BoardLevelGroup : public Engine::Component, public Inject::Injectable<BoardLevelGroup> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game) { _game = std::move(game); }

    static bool IsBoardLevel(const Game& game);

    JSON_FIELDS(_boardOnly)

protected:
    void Update() override;

private:
    std::vector<UI::ComponentRef<Engine::Node>> _boardOnly;
    std::shared_ptr<Game> _game;
};

}  // namespace Tidewell::Game
