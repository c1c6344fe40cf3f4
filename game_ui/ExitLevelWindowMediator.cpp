/*
 * Ties the exit window to the game: it fills in the wave count, pauses the game on registration
 * and turns clicks and tutorial signals into a close. The pause is released in OnRemove alone, so
 * each way of closing shares one release.
 */
#include "game_ui/ExitLevelWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<ExitLevelWindowMediator> registration;
}  // namespace

void ExitLevelWindowMediator::OnRegister() {
    _connections.Add(_tutorialStartedSignal->Subscribe([this] { OnTutorialChange(); }));
    _connections.Add(_tutorialFinishedSignal->Subscribe([this] { OnTutorialChange(); }));
    _connections.Add(_gameTutorialShowSignal->Subscribe([this](const GameTutorialOptions&) { OnTutorialChange(); }));
    _connections.Add(View->SumbitButtonClicked.Add([this] { OnSumbit(); }));
    _connections.Add(View->RejectButtonClicked.Add([this] { OnReject(); }));
    // Without level data the total reads 0, as in "4/0" on wave 4.
    const int threeStarWave = _game->LevelData ? _game->LevelData->Data.WawesForThreeStar : 0;
    View->InitializeByMediator(_game->CurrentWaweNumber, threeStarWave);
    if (_game->LevelData && _game->LevelData->Hard) View->ShowDifficult();
    _setPauseStateSignal->Fire(true);
}

void ExitLevelWindowMediator::OnRemove() { _setPauseStateSignal->Fire(false); }

void ExitLevelWindowMediator::OnTutorialChange() { View->Close(); }

void ExitLevelWindowMediator::OnSumbit() { View->Close(); }

void ExitLevelWindowMediator::OnReject() {
    // Only the level type is filled in; the win, level-up and reward fields keep their defaults.
    LobbySceneOptions options;
    options.LevelType = _game->LevelType;
    _switchToLobbySignal->Fire(options);
    View->Close();
}

}  // namespace Tidewell::Game
