#pragma once
// Steps the battle speed by 0.5 between 0.5 and 2 and sets the engine's time scale to it.
#include <memory>

#include "board/Game.h"
#include "core/Views/Mediator.h"
#include "level/Hud/TimeScalePlateView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class TimeScalePlateMediator : public Mediator<TimeScalePlateView, TimeScalePlateMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game) { _game = std::move(game); }

    void OnPlusButtonClick();
    void OnMinusButtonClick();

protected:
    void OnRegister() override;

private:
    std::shared_ptr<Game> _game;
};

}  // namespace Tidewell::Game
