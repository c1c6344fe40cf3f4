/*
 * Declares a command whose Execute only begins the work; the rest happens in the private handlers,
 * called from the manager's events. Results reach the game through two signals for initialization
 * and through the player's fields for the profile.
 */
#pragma once
// Starts the social bridge, then loads the platform's profile into the player.
#include <memory>
#include <string>

#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Social/SocialAPIManager.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class InitializeSocialApiCommand {
public:
    INJECT(InitializeSocialApiCommand(SocialAPIManager& socialApiManager, Player& player,
                                      std::shared_ptr<SocialAPIInitializedSignal> initializedSignal,
                                      std::shared_ptr<SocialAPIInitializationFailedSignal> initializationFailedSignal))
        : _socialApiManager(socialApiManager), _player(player), _initializedSignal(std::move(initializedSignal)),
          _initializationFailedSignal(std::move(initializationFailedSignal)) {}

    void Execute();

private:
    void OnInitialized();
    void OnInitializationFailed(const std::string& error);
    void OnProfileLoaded(const SocialProfile& profile);
    void OnProfileLoadingFailed(const std::string& error);

    // The manager and the player are references, not owned, and must outlive the command; the
    // signals are shared.
    SocialAPIManager& _socialApiManager;
    Player& _player;
    std::shared_ptr<SocialAPIInitializedSignal> _initializedSignal;
    std::shared_ptr<SocialAPIInitializationFailedSignal> _initializationFailedSignal;
    // Held as members so that the subscriptions outlast Execute. The first pair waits for
    // initialization, the second for the profile, and a finished pair is emptied.
    Engine::Connection _initialized;
    Engine::Connection _initializationFailed;
    Engine::Connection _profileLoaded;
    Engine::Connection _profileLoadingFailed;
};

}  // namespace Tidewell
