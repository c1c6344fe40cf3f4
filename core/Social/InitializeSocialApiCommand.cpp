/*
 * Runs two request-and-answer steps over the social manager's events: initialization first, and
 * the profile only once that has succeeded. Each step subscribes to its success and failure
 * events, sends the request, and drops both subscriptions when either answer arrives.
 */
#include "core/Social/InitializeSocialApiCommand.h"

#include "platform/engine/Log.h"

namespace Tidewell {

void InitializeSocialApiCommand::Execute() {
    // Both handlers must be in place before Initialize, because the bridge may raise the answer
    // before that call returns.
    _initialized = _socialApiManager.SocialAPIInitialized.Add([this] { OnInitialized(); });
    _initializationFailed = _socialApiManager.SocialAPIInitializationFailed.Add(
        [this](const std::string& error) { OnInitializationFailed(error); });
    _socialApiManager.Initialize();
}

void InitializeSocialApiCommand::OnInitialized() {
    _initializedSignal->Fire();
    _initialized = {};
    _initializationFailed = {};
    // Same order as in Execute: the bridge can deliver its profile inside LoadUserProfile itself.
    _profileLoaded =
        _socialApiManager.UserProfileLoaded.Add([this](const SocialProfile& profile) { OnProfileLoaded(profile); });
    _profileLoadingFailed = _socialApiManager.UserProfileLoadingFailed.Add(
        [this](const std::string& error) { OnProfileLoadingFailed(error); });
    _socialApiManager.LoadUserProfile();
}

void InitializeSocialApiCommand::OnInitializationFailed(const std::string& error) {
    Engine::Log::Error("Unable to initialize social API: {0}", error);
    _initializationFailedSignal->Fire();
    _initialized = {};
    _initializationFailed = {};
}

void InitializeSocialApiCommand::OnProfileLoaded(const SocialProfile& profile) {
    _player.SocialProfile = profile;
    // Only a player still in the default state takes over the platform's picture and loses the
    // self name; otherwise both stay as they are.
    if (_player.DefaultStateLoaded) {
        _player.SelfName.clear();
        _player.SelfAvatar = profile.Avatar;
    }
    _profileLoaded = {};
    _profileLoadingFailed = {};
}

void InitializeSocialApiCommand::OnProfileLoadingFailed(const std::string& error) {
    Engine::Log::Error("Unable to load social player profile: {0}", error);
    _profileLoaded = {};
    _profileLoadingFailed = {};
}

}  // namespace Tidewell
