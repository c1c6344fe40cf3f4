#pragma once
// Starts the login kit with the application, or reports an activation when it already runs. While the
// kit covers the game, the game stands still (time scale 0).
#include <memory>

#include "platform/inject/Inject.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell {

class InitializeFacebookCommand {
public:
    INJECT(InitializeFacebookCommand(Social::IFacebookSdk& sdk)) : _sdk(sdk) {}

    void Execute();

private:
    void OnInitComplete();
    static void OnHideUnity(bool isGameShown);

    Social::IFacebookSdk& _sdk;
    // The kit may answer after this command is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Tidewell
