#include "game_ui/LoseLevelWindowMediator.h"

#include "commerce/Store/HealthStoreWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LoseLevelWindowMediator> registration;
}  // namespace

void LoseLevelWindowMediator::OnRegister() {
    _connections.Add(View->BackdropButtonClicked.Add([this] { OnSubmit(); }));
    _connections.Add(View->RestartButtonClicked.Add([this] { OnRestartButtonClick(); }));
    if (_game->LevelData && _game->LevelData->Hard) View->ShowDifficult();
    _setPauseStateSignal->Fire(true);
}

void LoseLevelWindowMediator::OnRemove() { _setPauseStateSignal->Fire(false); }

void LoseLevelWindowMediator::OnSubmit() {
    View->Close();
    _levelLoseConfirmSignal->Fire();
}

void LoseLevelWindowMediator::OnRestartButtonClick() {
    _setPauseStateSignal->Fire(false);
    // More than one life, since the restart takes one; or unlimited lives.
    if (_player->Health() > 1.0f || _player->InfinityLivesTime() >= 1) {
        // The same level again, without boosters, bot or bonus. The scene switch removes this window.
        StartGameOptions options;
        options.LevelData = _game->LevelData;
        options.LevelType = _game->LevelType;
        options.LevelId = _game->LevelId;
        _switchToGameSignal->Fire(options);
        return;
    }
    _pushWindowSignal->Fire(WindowType<Purchasing::HealthStoreWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Game
