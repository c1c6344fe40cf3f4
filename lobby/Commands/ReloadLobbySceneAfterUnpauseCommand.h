#pragma once
// Back from the background after more than SceneReloadTimeout seconds (real time) in the lobby: enters the
// lobby again, with default options. The enter time is reset first, so a second notice does not reload again.
#include <memory>

#include "board/GameSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/ViewState.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class ReloadLobbySceneAfterUnpauseCommand {
public:
    INJECT(ReloadLobbySceneAfterUnpauseCommand(ViewState& viewState, const ApplicationSettings& settings,
                                               std::shared_ptr<Game::SwitchToLobbySignal> switchToLobbySignal))
        : _viewState(viewState), _settings(settings), _switchToLobbySignal(std::move(switchToLobbySignal)) {}

    void Execute();

private:
    ViewState& _viewState;
    const ApplicationSettings& _settings;
    std::shared_ptr<Game::SwitchToLobbySignal> _switchToLobbySignal;
};

}  // namespace Tidewell::Meta
