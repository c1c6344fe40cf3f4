/*
 * Declares a command that finishes within Execute: it waits for no callback and keeps no state
 * between runs, so it needs no lifetime token.
 */
#pragma once
// Disconnects the Facebook account: the profile forgets its Facebook id, name and picture and is saved.
#include <memory>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/inject/Inject.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell {

class LogOutFacebookCommand {
public:
    INJECT(LogOutFacebookCommand(Social::IFacebookSdk& sdk, Player& player,
                                 std::shared_ptr<FacebookLoggedOutSignal> loggedOutSignal,
                                 std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _sdk(sdk), _player(player), _loggedOutSignal(std::move(loggedOutSignal)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    // Does nothing while the kit is not initialized: the profile keeps its Facebook fields and
    // neither signal fires.
    void Execute();

private:
    // The kit and the player are not owned and must outlive the command.
    Social::IFacebookSdk& _sdk;
    Player& _player;
    std::shared_ptr<FacebookLoggedOutSignal> _loggedOutSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell
