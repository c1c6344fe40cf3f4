#pragma once
// Writes the whole profile; with the preference store the text is on disk when the signal's firing ends.
#include "core/Player/IPlayerRepository.h"
#include "core/Player/Player.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class SavePlayerProfileCommand {
public:
    INJECT(SavePlayerProfileCommand(Player& player, IPlayerRepository& repository))
        : _player(player), _repository(repository) {}

    void Execute();

private:
    Engine::Routine Save();

    Player& _player;
    IPlayerRepository& _repository;
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell
