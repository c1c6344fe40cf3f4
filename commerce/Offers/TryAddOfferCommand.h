#pragma once
// At every start of the lobby: unless an offer runs, starts the first configured offer that fits the
// player's payer type (read now), the last level's result (ShowAfterLose: only after a level that was not
// won; the first lobby of a run follows none), the offers already shown (unless Reusable), the level
// (MinLevel) and the pause since the last offer ended (Timeout), for its Duration on the game clock. The
// start is saved and marks the manager New.
#include <memory>

#include "core/Offers/IOffersManager.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Time/IRealTime.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Offers {

class TryAddOfferCommand {
public:
    INJECT(TryAddOfferCommand(Player& player, IOffersManager& offersManager, IRealTime& realTime,
                              Inject::Optional<LobbySceneOptions> lobbySceneOptions,
                              std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _player(player), _offersManager(offersManager), _realTime(realTime),
          _lobbySceneOptions(std::move(lobbySceneOptions)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    void Execute();

    // Whether the offer may start now.
    bool Fits(const Offer& offer);

private:
    Player& _player;
    IOffersManager& _offersManager;
    IRealTime& _realTime;
    Inject::Optional<LobbySceneOptions> _lobbySceneOptions;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell::Offers
