#pragma once
// The player's name and avatar. The avatar choices are the built-in pictures of the avatar set (the first
// on the template button, the others on copies of it beside it, in numeric-name order), plus the Facebook
// picture (while connected) and the social platform's picture, where there are ones; either of those two
// clears the avatar key, so the profile shows the social or Facebook picture. The large picture shows the
// chosen avatar; the name field's placeholder shows the name the player goes by without one. The Facebook
// login button shows while Facebook is available and not connected. Save raises SaveButtonClicked with the
// typed name and the avatar key; nothing reaches the profile before that.
// Layout members: _saveButton, _facebookButton, _inputPlaceholderText, _nameFieldInput, _mainImage (a
// NetworkImage), _avatarButtonView, _facebookAvatarButtonView, _socialAvatarButtonView; setting:
// _avatarAtlas (a SpriteAtlas of the built-in avatars).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Social/SocialProfile.h"
#include "core/Widgets/Images/NetworkImage.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "core/Windows/Window.h"
#include "lobby/Windows/EditProfileWindowAvatarButtonView.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Meta {

class EditProfileWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/EditProfileWindow";
    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<EditProfileWindow&>(*this));
    }

    // The typed name and the avatar key.
    Engine::Event<std::string, std::string> SaveButtonClicked;
    Engine::Event<> FacebookButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, const std::string& userAvatar,
                              bool facebookAvailable, bool facebookConnected, const std::string& facebookName,
                              const std::string& facebookAvatar, const std::optional<SocialProfile>& socialProfile);
    void UpdateProfileState(const std::string& userName, const std::string& avatar);
    void UpdateFacebookState(bool facebookConnected, const std::string& facebookName,
                             const std::string& facebookAvatar);
    void UpdateUserAvatar(const std::string& avatar);
    void UpdateElementsConfiguration();

    // The names of the set's sprites without "(Clone)", in NumericStringComparer order.
    static std::vector<std::string> ExtractSpritesFromAtlas(const SpriteAtlas& atlas);

    // The avatar key being edited.
    const std::string& UserAvatar() const { return _userAvatar; }
    // The built-in avatar's button, or null.
    EditProfileWindowAvatarButtonView* AvatarButton(const std::string& name) const;

    JSON_FIELDS_DERIVED(Window, _saveButton, _facebookButton, _inputPlaceholderText, _nameFieldInput, _mainImage,
                        _avatarAtlas, _avatarButtonView, _facebookAvatarButtonView, _socialAvatarButtonView)

protected:
    void Awake() override;

private:
    void BuildAvatarButtons();

    std::shared_ptr<UI::LayoutLoader> _layouts;
    UI::LayoutMember<UI::Button> _saveButton;
    UI::LayoutMember<UI::Button> _facebookButton;
    UI::LayoutMember<UI::Label> _inputPlaceholderText;
    UI::LayoutMember<UI::InputField> _nameFieldInput;
    UI::LayoutMember<NetworkImage> _mainImage;
    SpriteAtlas _avatarAtlas;
    UI::LayoutMember<EditProfileWindowAvatarButtonView> _avatarButtonView;
    UI::LayoutMember<EditProfileWindowAvatarButtonView> _facebookAvatarButtonView;
    UI::LayoutMember<EditProfileWindowAvatarButtonView> _socialAvatarButtonView;

    std::map<std::string, Engine::Ref<EditProfileWindowAvatarButtonView>> _avatarButtons;
    Engine::ConnectionSet _controls;

    std::string _userId;
    std::string _userAvatar;
    bool _facebookAvailable = false;
    bool _facebookConnected = false;
    std::string _facebookName;
    std::string _facebookAvatar;
    std::optional<SocialProfile> _socialProfile;
};

}  // namespace Tidewell::Meta
