/*
 * Carries data both ways between the profile and the window: OnRegister connects the events and
 * fills the view from the player, and Save sends the edit out through a signal instead of writing
 * to the player here. Facebook availability is read once, on registering.
 */
#include "lobby/Windows/EditProfileWindowMediator.h"

#include <cctype>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<EditProfileWindowMediator> registration;

bool Blank(const std::string& text) {
    // Taken as unsigned char because std::isspace is undefined for most negative values, which
    // non-ASCII bytes give where char is signed. An empty text runs no pass and counts as blank.
    for (unsigned char c : text)
        if (std::isspace(c) == 0) return false;
    return true;
}

// The byte length of the first `count` UTF-8 code points.
std::size_t PrefixBytes(const std::string& text, int count) {
    std::size_t at = 0;
    for (int n = 0; n < count && at < text.size(); ++n) {
        // Steps over one lead byte, then over its continuation bytes (10xxxxxx): for "éa" and a
        // count of 1, the offset goes from 0 to 1 to 2, so "é" stays whole.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}
}  // namespace

std::string EditProfileWindowMediator::NameToStore(const std::string& typed, const std::string& stored) {
    if (Blank(typed)) return stored;
    return typed.substr(0, PrefixBytes(typed, MaxNameLength));
}

void EditProfileWindowMediator::OnRegister() {
    const bool facebookAvailable = _facebook->IsInitialized();
    _connections.Add(_facebookLoggedInSignal->Subscribe([this] { OnFacebookLoggedIn(); }));
    _connections.Add(View->SaveButtonClicked.Add(
        [this](const std::string& name, const std::string& avatar) { OnSaveButtonClicked(name, avatar); }));
    _connections.Add(View->FacebookButtonClicked.Add([this] { OnFacebookButtonClicked(); }));
    View->InitializeByMediator(_player->Id, _player->SelfName, _player->SelfAvatar, facebookAvailable,
                               _player->FacebookConnected(), _player->FacebookName, _player->FacebookAvatar,
                               _player->SocialProfile);
}

void EditProfileWindowMediator::OnFacebookButtonClicked() { _logInUsingFacebookSignal->Fire(); }

void EditProfileWindowMediator::OnFacebookLoggedIn() {
    View->UpdateProfileState(_player->SelfName, _player->SelfAvatar);
    View->UpdateFacebookState(true, _player->FacebookName, _player->FacebookAvatar);
}

void EditProfileWindowMediator::OnSaveButtonClicked(const std::string& userName, const std::string& userAvatar) {
    UpdateUserProfileOptions options;
    options.Name = NameToStore(userName, _player->SelfName);
    options.Avatar = userAvatar;
    _updateUserProfileSignal->Fire(options);
    View->Close();
}

}  // namespace Tidewell::Meta
