#pragma once
// Connects the Facebook account: log-in with the public profile, then the name and picture into the
// profile, which is saved; the picture is fetched into the network-image cache. The kit's raw answers
// may carry the access token and are never logged.
#include <memory>
#include <string>

#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/inject/Inject.h"
#include "platform/net/HttpClient.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell {

class LogInUsingFacebookCommand {
public:
    static constexpr const char* ReadPermission = "public_profile";
    static constexpr const char* ProfileQuery = "me?fields=name,picture.width(400).height(400)";

    INJECT(LogInUsingFacebookCommand(Social::IFacebookSdk& sdk, Player& player, Net::HttpClient& http,
                                     IRoutineRunner& routineRunner,
                                     std::shared_ptr<FacebookLogingStartedSignal> logingStartedSignal,
                                     std::shared_ptr<FacebookLoggedInSignal> loggedInSignal,
                                     std::shared_ptr<FacebookLogingFailedSignal> logingFailedSignal,
                                     std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _sdk(sdk), _player(player), _http(http), _routineRunner(routineRunner),
          _logingStartedSignal(std::move(logingStartedSignal)), _loggedInSignal(std::move(loggedInSignal)),
          _logingFailedSignal(std::move(logingFailedSignal)),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    void Execute();

private:
    void OnLogin(const Social::LoginResult& result);
    void OnUserData(const Social::GraphResult& result);
    // Name and picture from the graph node's JSON text; throws when a field is missing or mistyped.
    void ApplyUserData(const std::string& json);

    Social::IFacebookSdk& _sdk;
    Player& _player;
    Net::HttpClient& _http;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<FacebookLogingStartedSignal> _logingStartedSignal;
    std::shared_ptr<FacebookLoggedInSignal> _loggedInSignal;
    std::shared_ptr<FacebookLogingFailedSignal> _logingFailedSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    // The kit may answer after this command is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Tidewell
