/*
 * Runs the log-in as a chain of callbacks: Execute asks for the permission, OnLogin stores the
 * user id and queries the graph, and OnUserData applies the answer, saves and announces the
 * log-in. A refused log-in ends the chain with the failed signal; a failed graph query does not,
 * since the id is already stored.
 */
#include "core/Social/LogInUsingFacebookCommand.h"

#include <nlohmann/json.hpp>

#include "core/Widgets/Images/NetworkImage.h"
#include "platform/engine/Log.h"

namespace Tidewell {

void LogInUsingFacebookCommand::Execute() {
    if (!_sdk.IsInitialized()) return;
    _logingStartedSignal->Fire();
    std::weak_ptr<int> alive = _alive;
    _sdk.LogInWithReadPermissions({ReadPermission}, [this, alive](const Social::LoginResult& result) {
        if (!alive.expired()) OnLogin(result);
    });
}

void LogInUsingFacebookCommand::OnLogin(const Social::LoginResult& result) {
    // A log-in reported as successful but without a user id counts as failed, as the profile would
    // have nothing to store.
    if (!result.LoggedIn || result.UserId.empty()) {
        Engine::Log::Error("Unable to login to facebook: {0}", result.Error.empty() ? "unknown reason" : result.Error);
        _logingFailedSignal->Fire();
        return;
    }
    Engine::Log::Info("User logged in as {0}", result.UserId);
    _player.FacebookId = result.UserId;
    // A second token check is needed because the command can go away between the two answers.
    std::weak_ptr<int> alive = _alive;
    _sdk.GraphGet(ProfileQuery, [this, alive](const Social::GraphResult& graph) {
        if (!alive.expired()) OnUserData(graph);
    });
}

void LogInUsingFacebookCommand::ApplyUserData(const std::string& json) {
    const auto node = nlohmann::json::parse(json);
    _player.FacebookName = node.at("name").get<std::string>();
    const auto& data = node.at("picture").at("data");
    const bool silhouette = data.at("is_silhouette").get<bool>();
    const auto url = data.at("url").get<std::string>();
    // With a silhouette or an empty address the avatar stored earlier stays.
    if (!silhouette && !url.empty()) _player.FacebookAvatar = url;
    _player.SelfName.clear();
    _player.SelfAvatar.clear();
}

void LogInUsingFacebookCommand::OnUserData(const Social::GraphResult& result) {
    if (result.Error.empty()) {
        try {
            ApplyUserData(result.RawResult);
        } catch (const std::exception& error) {
            Engine::Log::Error("Unable to parse user data: {0}", error.what());
        }
        // Also runs after a parse error, so an address already in the profile is still fetched.
        if (!_player.FacebookAvatar.empty())
            _routineRunner.StartRoutine(NetworkImage::PrefetchImage(_http, _player.FacebookAvatar, 0));
    } else {
        Engine::Log::Error("Unable to fetch user data: {0}", result.Error);
    }
    _savePlayerProfileSignal->Fire();
    _loggedInSignal->Fire();
}

}  // namespace Tidewell
