/*
 * Forwards the level's signals to the moves panel's view and turns the view's own events back into
 * signals. OnRegister attaches the handlers first and calls View->Initialize last, so they are in
 * place when the view gets its first moves count. OnUpdateNextMove and DeactivationBooster both
 * prefer a booster the game still holds and fall back on the generator's colour.
 */
#include "game_ui/Panels/MovesPanelViewMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const bool registered = [] {
    UI::ComponentRegistry::AddProgramType([](UI::ComponentRegistry& registry) {
        registry.RegisterAs<MovesPanelViewMediator>("GameMovesPanelViewMediator");
    });
    return true;
}();
}  // namespace

void MovesPanelViewMediator::OnRegister() {
    _connections.Add(_movesUpdateSignal->Subscribe([this](int moves) { View->UpdateMoves(moves); }));
    _connections.Add(_gameFinishingSignal->Subscribe(
        [this](bool win, const std::function<void()>& onComplete) { View->OnGameFinished(win, onComplete); }));
    _connections.Add(_updateNextMoveSignal->Subscribe([this] { OnUpdateNextMove(); }));
    _connections.Add(_boosterActivationSignal->Subscribe([this](BoosterType type) { ActivationBooster(type); }));
    _connections.Add(_boosterDeactivationSignal->Subscribe([this](BoosterType type) { DeactivationBooster(type); }));
    _connections.Add(_moveMadeStartSignal->Subscribe([this](Render::Vector2 position) { View->OnMoveMade(position); }));
    _connections.Add(_accureMovesScoreSignal->Subscribe([this] { AccureMovesScore(); }));
    // Numbers outside 0 to ColorCount - 1 are dropped before the cast, so a forced -1 leaves the
    // preview as it was.
    _connections.Add(_forceColorSignal->Subscribe([this](int color) {
        if (color >= 0 && color < Generator::ColorCount) ShowColor(static_cast<ElementColor>(color));
    }));
    _connections.Add(View->OnBubbleComplete.Add([this] { _moveMadeContinueSignal->Fire(); }));
    // Left attached: the points of a move still counting go on being accrued.
    _accureMove = View->AccureMove.Add(
        [this] { _accruePointsSignal->Fire(_applicationSettings->PointsForRemainingMoves, nullptr, {}); });
    View->Initialize(_game->Moves, _game->HasAnimations);
}

void MovesPanelViewMediator::OnUpdateNextMove() {
    if (!_game->Finished) {
        // The first booster set wins, in this order: with GarageBooster and MatchBonusBooster both
        // set and no StartBooster, the garage one shows.
        for (const auto& booster : {_game->StartBooster, _game->GarageBooster, _game->MatchBonusBooster}) {
            if (booster) {
                View->UpdateNextElement(*booster);
                return;
            }
        }
    }
    if (_generator && _generator->Initialized()) ShowColor(_generator->PrepareColor());
}

void MovesPanelViewMediator::ActivationBooster(BoosterType type) { View->UpdateNextElement(type); }

void MovesPanelViewMediator::DeactivationBooster(BoosterType type) {
    (void)type;
    // StartBooster takes no part here, and the fallback is RestoreColor, where OnUpdateNextMove
    // asks for PrepareColor.
    for (const auto& booster : {_game->GarageBooster, _game->MatchBonusBooster}) {
        if (booster) {
            View->UpdateNextElement(*booster);
            return;
        }
    }
    if (_generator && _generator->Initialized()) ShowColor(_generator->RestoreColor());
}

void MovesPanelViewMediator::AccureMovesScore() {
    // With no moves left there is nothing to animate, but the signal still fires, so a listener
    // waiting for the score can go on.
    if (_game->Moves < 1) {
        _movesScoreAccuredSignal->Fire();
        return;
    }
    View->AccureMovesScoreAnimation([this] { _movesScoreAccuredSignal->Fire(); });
}

}  // namespace Tidewell::Game
