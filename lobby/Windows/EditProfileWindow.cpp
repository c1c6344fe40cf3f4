/*
 * Keeps the edited state (avatar key, Facebook fields, social profile) in members and draws the
 * window from them. Initialize connects the controls and builds the avatar buttons without drawing
 * their marks; InitializeByMediator supplies the profile and draws. Later changes, from an avatar
 * press or the mediator, write the members and end in UpdateElementsConfiguration, which works out
 * visibility, marks and pictures together. The typed name is the exception: it lives in the input
 * field until Save reads it.
 */
#include "lobby/Windows/EditProfileWindow.h"

#include <algorithm>

#include "core/Widgets/Helpers.h"
#include "core/Widgets/NumericStringComparer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<EditProfileWindow> registration;

Render::SpritePtr SpriteNamed(const std::string& name) { return UI::SpriteRef(name).Get(); }
}  // namespace

void EditProfileWindow::Awake() {
    Window::Awake();
    _avatarButtons.clear();
}

std::vector<std::string> EditProfileWindow::ExtractSpritesFromAtlas(const SpriteAtlas& atlas) {
    static const std::string clone = "(Clone)";
    std::vector<std::string> names;
    for (std::string name : atlas.sprites) {
        // The search starts again from the front after each removal until no marker is left:
        // "3(Clone)(Clone)" becomes "3(Clone)", then "3". The loop works on a copy, so the atlas
        // keeps its own names.
        for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
        names.push_back(std::move(name));
    }
    std::stable_sort(names.begin(), names.end(), NumericStringComparer{});
    return names;
}

void EditProfileWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    // Drops the connections of an earlier Initialize, so that a press is not handled twice. It has
    // to come before the Adds below, which refill the set.
    _controls.Clear();
    _facebookAvatarButtonView->Initialize(std::string(), false);
    _socialAvatarButtonView->Initialize(std::string(), false);
    _controls.Add(_facebookAvatarButtonView->ToggleButtonClicked.Add([this] { UpdateUserAvatar(std::string()); }));
    _controls.Add(_socialAvatarButtonView->ToggleButtonClicked.Add([this] { UpdateUserAvatar(std::string()); }));
    BuildAvatarButtons();
    // The text and the key are read at the press, not when the listener is added, so Save passes
    // on the latest edit.
    _controls.Add(
        _saveButton->OnClick().AddListener([this] { SaveButtonClicked.Raise(_nameFieldInput->Text(), _userAvatar); }));
    _controls.Add(_facebookButton->OnClick().AddListener([this] { FacebookButtonClicked.Raise(); }));
}

void EditProfileWindow::BuildAvatarButtons() {
    const std::vector<std::string> names = ExtractSpritesFromAtlas(_avatarAtlas);
    Engine::Node& first = _avatarButtonView->GetNode();
    for (std::size_t i = 0; i < names.size(); ++i) {
        EditProfileWindowAvatarButtonView* button = nullptr;
        if (i == 0) {
            button = &*_avatarButtonView;
        } else if (_layouts) {
            UI::LayoutResult made = _layouts->Copy(first, first.Parent());
            button = made.RootComponent<EditProfileWindowAvatarButtonView>();
            if (button == nullptr) Engine::Log::Error("The avatar button cannot be copied: {0}", made.Error());
        } else {
            Engine::Log::Error("The edit-profile window has no layout loader to copy its avatar buttons");
        }
        // A failed copy is logged above and ends the loop: the buttons already built stay in use,
        // and the names left get none. The template needs no loader, so the first avatar is set up
        // even without one.
        if (button == nullptr) break;
        const std::string& name = names[i];
        // Named after their pictures, so that each can be told from the others.
        button->GetNode().SetName("Avatar_" + name);
        button->Initialize(SpriteNamed(name), false);
        // The name is captured by value: the list it comes from is gone when this method returns,
        // while the listener lives on.
        _controls.Add(button->ToggleButtonClicked.Add([this, name] { UpdateUserAvatar(name); }));
        _avatarButtons[name] = Engine::Ref<EditProfileWindowAvatarButtonView>(button);
    }
}

EditProfileWindowAvatarButtonView* EditProfileWindow::AvatarButton(const std::string& name) const {
    auto found = _avatarButtons.find(name);
    return found == _avatarButtons.end() ? nullptr : found->second.Get();
}

void EditProfileWindow::InitializeByMediator(const std::string& userId, const std::string& userName,
                                             const std::string& userAvatar, bool facebookAvailable,
                                             bool facebookConnected, const std::string& facebookName,
                                             const std::string& facebookAvatar,
                                             const std::optional<SocialProfile>& socialProfile) {
    _userId = userId;
    _userAvatar = userAvatar;
    _facebookAvailable = facebookAvailable;
    _facebookConnected = facebookConnected;
    _facebookName = facebookName;
    _facebookAvatar = facebookAvatar;
    _socialProfile = socialProfile;
    _nameFieldInput->SetText(userName);
    // Drawn once, after all members are set, as the drawing reads them together. It marks only
    // buttons already in _avatarButtons, so Initialize has to run first for the stored avatar to
    // show as selected.
    UpdateElementsConfiguration();
}

void EditProfileWindow::UpdateProfileState(const std::string& userName, const std::string& avatar) {
    _nameFieldInput->SetText(userName);
    _userAvatar = avatar;
    UpdateElementsConfiguration();
}

// Availability stays as InitializeByMediator set it: while it is false, a connected account still
// shows neither its picture nor its name.
void EditProfileWindow::UpdateFacebookState(bool facebookConnected, const std::string& facebookName,
                                            const std::string& facebookAvatar) {
    _facebookConnected = facebookConnected;
    _facebookName = facebookName;
    _facebookAvatar = facebookAvatar;
    UpdateElementsConfiguration();
}

void EditProfileWindow::UpdateUserAvatar(const std::string& avatar) {
    _userAvatar = avatar;
    UpdateElementsConfiguration();
}

void EditProfileWindow::UpdateElementsConfiguration() {
    for (auto& [name, button] : _avatarButtons) {
        // A key that is no built-in name, such as an address, leaves these buttons unmarked.
        if (button) button->SetSelected(name == _userAvatar);
    }

    _facebookButton->GetNode().SetActive(_facebookAvailable && !_facebookConnected);

    const bool facebookPicture = _facebookAvailable && _facebookConnected && !_facebookAvatar.empty();
    _facebookAvatarButtonView->GetNode().SetActive(facebookPicture);
    if (facebookPicture) {
        _facebookAvatarButtonView->UpdateImage(_facebookAvatar);
        _facebookAvatarButtonView->SetSelected(_userAvatar.empty());
    }

    const bool socialPicture = _socialProfile && !_socialProfile->Avatar.empty();
    _socialAvatarButtonView->GetNode().SetActive(socialPicture);
    if (socialPicture) {
        _socialAvatarButtonView->UpdateImage(_socialProfile->Avatar);
        _socialAvatarButtonView->SetSelected(_userAvatar.empty());
    }

    if (_socialProfile) {
        _inputPlaceholderText->SetText(_socialProfile->FirstName);
    } else if (_facebookAvailable && _facebookConnected && !_facebookName.empty()) {
        _inputPlaceholderText->SetText(_facebookName);
    } else {
        _inputPlaceholderText->SetText(Helpers::MakeDefaultUserName(_userId));
    }

    // A chosen key comes first: with "//" in it, it is loaded as an address, otherwise as a sprite
    // by name. Without a key the social picture comes before the Facebook one; with neither, the
    // image is left as it is.
    if (!_userAvatar.empty()) {
        if (_userAvatar.find("//") != std::string::npos) _mainImage->LoadImage(_userAvatar);
        else _mainImage->LoadImage(SpriteNamed(_userAvatar));
    } else if (_socialProfile && !_socialProfile->Avatar.empty()) {
        _mainImage->LoadImage(_socialProfile->Avatar);
    } else if (_facebookAvailable && _facebookConnected && !_facebookAvatar.empty()) {
        _mainImage->LoadImage(_facebookAvatar);
    }
}

}  // namespace Tidewell::Meta
