#pragma once
// Fills the edit-profile window from the profile and saves its edit: a name of only white space keeps the
// stored name, a longer one is cut to its first 50 characters (not trimmed); UpdateUserProfileSignal
// stores the name and the avatar key, and the window closes. The Facebook button asks for a login; a login
// that finishes while the window is open resets the edit to the stored profile and shows the Facebook
// name and picture.
#include <memory>
#include <string>

#include "core/Player/Player.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Social/FacebookSignals.h"
#include "core/Views/Mediator.h"
#include "lobby/Windows/EditProfileWindow.h"
#include "platform/inject/Inject.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell::Meta {

class EditProfileWindowMediator : public Mediator<EditProfileWindow, EditProfileWindowMediator> {
public:
    static constexpr int MaxNameLength = 50;

    INJECT_METHOD(Player& player, std::shared_ptr<UpdateUserProfileSignal> updateUserProfileSignal,
                  std::shared_ptr<LogInUsingFacebookSignal> logInUsingFacebookSignal,
                  std::shared_ptr<FacebookLoggedInSignal> facebookLoggedInSignal, Social::IFacebookSdk& facebook) {
        _player = &player;
        _updateUserProfileSignal = std::move(updateUserProfileSignal);
        _logInUsingFacebookSignal = std::move(logInUsingFacebookSignal);
        _facebookLoggedInSignal = std::move(facebookLoggedInSignal);
        _facebook = &facebook;
    }

    void OnFacebookButtonClicked();
    void OnFacebookLoggedIn();
    void OnSaveButtonClicked(const std::string& userName, const std::string& userAvatar);

    // The name to store for a typed one: the stored name for an empty or blank one, else its first 50
    // characters (UTF-8 code points).
    static std::string NameToStore(const std::string& typed, const std::string& stored);

protected:
    void OnRegister() override;

private:
    Player* _player = nullptr;
    std::shared_ptr<UpdateUserProfileSignal> _updateUserProfileSignal;
    std::shared_ptr<LogInUsingFacebookSignal> _logInUsingFacebookSignal;
    std::shared_ptr<FacebookLoggedInSignal> _facebookLoggedInSignal;
    Social::IFacebookSdk* _facebook = nullptr;
};

}  // namespace Tidewell::Meta
