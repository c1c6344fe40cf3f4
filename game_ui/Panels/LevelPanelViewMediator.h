#pragma once
// Fills the level panel once: the level's own id when it was started with one (empty: no number), else the
// number of its data.
#include <memory>

#include "board/Game.h"
#include "core/Views/Mediator.h"
#include "game_ui/Panels/LevelPanelView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class LevelPanelViewMediator : public Mediator<LevelPanelView, LevelPanelViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game) { _game = std::move(game); }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Game> _game;
};

}  // namespace Tidewell::Game
