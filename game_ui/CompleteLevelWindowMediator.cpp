/*
 * Hands the level's item list to the window on registration, and on submit packs the outcome into
 * the options for the lobby. The coins come from the window's own options, so the lobby receives
 * the amount the window showed.
 */
#include "game_ui/CompleteLevelWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<CompleteLevelWindowMediator> registration;
}  // namespace

void CompleteLevelWindowMediator::OnRegister() {
    _connections.Add(View->SumbitButtonClicked.Add([this] { OnSubmit(); }));
    if (_game->LevelData && _game->LevelData->Hard) View->ShowDifficult();
    if (_game->LevelResult && !_game->LevelResult->Items.empty()) View->InstantateItems(_game->LevelResult->Items);
}

void CompleteLevelWindowMediator::OnSubmit() {
    LobbySceneOptions options;
    // A player who was level 4 and is now 5 gives 4 < 5, a level-up.
    options.LevelUp = _game->PlayerPrevLevel < _player->Level;
    // Played past the one-star wave: the lobby shows a win, however the level ended.
    options.Win = _game->LevelData && _game->CurrentWaweNumber >= _game->LevelData->Data.WawesForOneStar;
    auto result = View->OptionsAs<CompleteLevelWindowOptions>();
    options.SoftCurrencyReward = result ? result->Coins : 0;
    _switchToLobbySignal->Fire(options);
    View->Close();
}

}  // namespace Tidewell::Game
