/*
 * Both Initialize forms load a picture, set the mark and end in InternalInitialize, which connects
 * the press and sets the frames. A press does not change the mark itself: it only raises the
 * event, and the owner answers through SetSelected.
 */
#include "lobby/Windows/EditProfileWindowAvatarButtonView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<EditProfileWindowAvatarButtonView> registration;
}  // namespace

void EditProfileWindowAvatarButtonView::Initialize(const std::string& imageURL, bool preselected) {
    _image->LoadImage(imageURL);
    // Set directly, since SetSelected would return early when the value is already the same, and
    // the frames would stay as the layout left them.
    _selected = preselected;
    InternalInitialize();
}

void EditProfileWindowAvatarButtonView::Initialize(Render::SpritePtr sprite, bool preselected) {
    _image->LoadImage(std::move(sprite));
    _selected = preselected;
    InternalInitialize();
}

void EditProfileWindowAvatarButtonView::InternalInitialize() {
    _click = _mainButton->OnClick().AddListener([this] { ToggleButtonClicked.Raise(); });
    UpdateElementsConfiguration();
}

void EditProfileWindowAvatarButtonView::UpdateImage(const std::string& imageUrl) { _image->LoadImage(imageUrl); }

void EditProfileWindowAvatarButtonView::SetSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    UpdateElementsConfiguration();
}

void EditProfileWindowAvatarButtonView::UpdateElementsConfiguration() {
    _frame->SetActive(!_selected);
    _activeFrame->SetActive(_selected);
    _checkbox->SetActive(_selected);
}

}  // namespace Tidewell::Meta
