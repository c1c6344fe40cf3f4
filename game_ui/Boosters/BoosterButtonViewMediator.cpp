/*
 * Ties a button view to the player and the game. OnRegister subscribes to stock, moves, flights
 * and presses, then initialises the view with the present stock and lock. A press changes no game
 * state here; it only fires the activate or deactivate signal.
 */
#include "game_ui/Boosters/BoosterButtonViewMediator.h"

#include "commerce/Fly/FlyObjectView.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<PoliceButtonViewMediator> police;
const UI::ComponentRegistration<BombButtonViewMediator> bomb;
const UI::ComponentRegistration<JokerButtonViewMediator> joker;
}  // namespace

void BoosterButtonViewMediator::OnRegister() {
    _connections.Add(_playerBoostersUpdateSignal->Subscribe(
        [this](BoosterType type, int amount) { OnBoostersUpdate(type, amount); }));
    _connections.Add(_movesUpdateSignal->Subscribe([this](int moves) { View->UpdateMoves(moves); }));
    _connections.Add(_boosterBonusCollectSignal->Subscribe(
        [this](Purchasing::BaseFlyBonusView* view) { OnBoosterBonusCollect(view); }));
    _connections.Add(View->ToggleButtonClicked.Add([this] { OnToggleButtonClicked(); }));
    View->Initialize(_player->GetBoostersAmount(_type), !_player->BoosterIsAvailable(_type),
                     _game->BoosterUnlim == _type);
}

void BoosterButtonViewMediator::OnBoostersUpdate(BoosterType type, int amount) {
    if (type == _type) View->UpdateBoostersAmount(amount);
}

void BoosterButtonViewMediator::OnToggleButtonClicked() {
    if (!_game->FieldAtRest() || !_game->Started || _game->Finished || _game->UILockedNow() || _game->Moves == 0 ||
        _game->BotEnabled)
        return;
    // Any armed booster is disarmed, not only this button's: with the bomb armed, a press on the
    // police button disarms the bomb, and a second press arms the police.
    if (_game->ActiveBooster) _deactivateBoosterSignal->Fire();
    else _activateBoosterSignal->Fire(_type);
}

void BoosterButtonViewMediator::OnBoosterBonusCollect(Purchasing::BaseFlyBonusView* view) {
    auto* flight = dynamic_cast<Purchasing::FlyObjectView*>(view);
    if (flight == nullptr || flight->Booster != _type) return;
    _viewState->Animate();
    // The callback keeps its own share of the state, so the Release that answers Animate does not
    // depend on this mediator still being alive.
    std::shared_ptr<ViewState> state = _viewState;
    View->CollectBonus(*flight, [state] { state->Release(); });
}

}  // namespace Tidewell::Game
