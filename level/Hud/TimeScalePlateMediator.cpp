/*
 * Turns clicks on the plate's two buttons into half steps of the game's battle time scale, hands
 * the new value to the engine and shows it on the label. The game object keeps the value; neither
 * the view nor this class stores it.
 */
#include "level/Hud/TimeScalePlateMediator.h"

#include "platform/engine/Time.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<TimeScalePlateMediator> registration;
}  // namespace

void TimeScalePlateMediator::OnRegister() {
    _connections.Add(View->OnPlusButtonClick.Add([this] { OnPlusButtonClick(); }));
    _connections.Add(View->OnMinusClick.Add([this] { OnMinusButtonClick(); }));
    View->UpdateView(_game->BattleTimeScale());
}

void TimeScalePlateMediator::OnPlusButtonClick() {
    // The test comes before the step, so 1.5 still goes up to 2 and 2 stays.
    if (_game->BattleTimeScale() < 2) {
        _game->SetBattleTimeScale(_game->BattleTimeScale() + 0.5f);
        Engine::Time::SetTimeScale(_game->BattleTimeScale());
    }
    View->UpdateView(_game->BattleTimeScale());
}

void TimeScalePlateMediator::OnMinusButtonClick() {
    // 1 goes down to 0.5, which then fails this test, so a step down cannot reach 0.
    if (_game->BattleTimeScale() >= 1) {
        _game->SetBattleTimeScale(_game->BattleTimeScale() - 0.5f);
        Engine::Time::SetTimeScale(_game->BattleTimeScale());
    }
    View->UpdateView(_game->BattleTimeScale());
}

}  // namespace Tidewell::Game
