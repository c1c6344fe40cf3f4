#pragma once
// Reports an activation of the application to the login kit on every return from the background.
#include "platform/inject/Inject.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell {

class ActivateFacebookCommand {
public:
    INJECT(ActivateFacebookCommand(Social::IFacebookSdk& sdk)) : _sdk(sdk) {}

    void Execute() {
        if (_sdk.IsInitialized()) _sdk.ActivateApp();
    }

private:
    Social::IFacebookSdk& _sdk;
};

}  // namespace Tidewell
