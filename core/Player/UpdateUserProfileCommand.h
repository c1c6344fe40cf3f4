#pragma once
// The profile editing window's save: the name and avatar as given (an empty name falls back in Name()).
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Player/UpdateUserProfileOptions.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class UpdateUserProfileCommand {
public:
    INJECT(UpdateUserProfileCommand(Player& player, std::shared_ptr<SavePlayerProfileSignal> saveSignal))
        : _player(player), _saveSignal(std::move(saveSignal)) {}

    void Execute(const UpdateUserProfileOptions& options) {
        _player.SelfName = options.Name;
        _player.SelfAvatar = options.Avatar;
        _saveSignal->Fire();
    }

private:
    Player& _player;
    std::shared_ptr<SavePlayerProfileSignal> _saveSignal;
};

}  // namespace Tidewell
