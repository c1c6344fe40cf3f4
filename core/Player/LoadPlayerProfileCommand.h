#pragma once
// Loads the profile at start: the repository fills the Player, a stored offer the settings no longer have
// is dropped, and the outcome is announced. Returns at the load's first real wait.
#include <memory>

#include "core/Offers/IOffersManager.h"
#include "core/Player/IPlayerRepository.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class LoadPlayerProfileCommand {
public:
    INJECT(LoadPlayerProfileCommand(Player& player, IPlayerRepository& repository,
                                    Inject::Optional<Offers::IOffersManager> offersManager,
                                    std::shared_ptr<PlayerProfileLoadedSignal> loadedSignal,
                                    std::shared_ptr<PlayerProfileLoadingFailedSignal> failedSignal))
        : _player(player), _repository(repository), _offersManager(std::move(offersManager)),
          _loadedSignal(std::move(loadedSignal)), _failedSignal(std::move(failedSignal)) {}

    void Execute();

private:
    Engine::Routine Load();

    Player& _player;
    IPlayerRepository& _repository;
    Inject::Optional<Offers::IOffersManager> _offersManager;
    std::shared_ptr<PlayerProfileLoadedSignal> _loadedSignal;
    std::shared_ptr<PlayerProfileLoadingFailedSignal> _failedSignal;
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell
