#pragma once
// The game scene's parts that belong to one kind of level: on the first frame after the scene's container injected
// it, on a level with a field its `_boardOnly` nodes become active (the layout leaves them inactive), its
// `_battleOnly` nodes inactive and its `_boardMoved` nodes shift by `_boardShift` (interface units, the battle's
// panels gone from above them); on a wave level everything stays as the layout left it.
// Settings (layout data): _boardOnly, _battleOnly, _boardMoved (node paths), _boardShift.
#include <memory>
#include <vector>

#include "board/Game.h"
#include "platform/engine/Component.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/JsonCodecs.h"

namespace Tidewell::Game {

class BoardLevelGroup : public Engine::Component, public Inject::Injectable<BoardLevelGroup> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game) { _game = std::move(game); }

    static bool IsBoardLevel(const Game& game);

    JSON_FIELDS(_boardOnly, _battleOnly, _boardMoved, _boardShift)

protected:
    void Update() override;

private:
    std::vector<UI::ComponentRef<Engine::Node>> _boardOnly;
    std::vector<UI::ComponentRef<Engine::Node>> _battleOnly;
    std::vector<UI::ComponentRef<Engine::Node>> _boardMoved;
    Render::Vector2 _boardShift;
    std::shared_ptr<Game> _game;
};

}  // namespace Tidewell::Game
