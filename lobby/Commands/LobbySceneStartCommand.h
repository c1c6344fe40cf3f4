#pragma once
// The lobby's start: notes when the visit began (real time, for the reload after a long pause) and fetches
// the player's avatar picture ahead of the map's chips when it is a web address (http or https).
#include "core/Player/Player.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Views/ViewState.h"
#include "platform/inject/Inject.h"
#include "platform/net/HttpClient.h"

namespace Tidewell::Meta {

class LobbySceneStartCommand {
public:
    INJECT(LobbySceneStartCommand(Player& player, ViewState& viewState, IRoutineRunner& routineRunner,
                                  Net::HttpClient& http))
        : _player(player), _viewState(viewState), _routineRunner(routineRunner), _http(http) {}

    void Execute();

private:
    Player& _player;
    ViewState& _viewState;
    IRoutineRunner& _routineRunner;
    Net::HttpClient& _http;
};

}  // namespace Tidewell::Meta
