/*
 * Fills one language entry and raises Selected on its click; Selected carries no argument, so Code
 * has to be set for the listener to tell which language was picked.
 */
#include "lobby/Windows/LocaleWindowLanguageView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocaleWindowLanguageView> registration;
}  // namespace

void LocaleWindowLanguageView::Initialize(const std::string& code, const std::string& name, bool isOn) {
    Code = code;
    _label->SetText(isOn ? std::string(CheckMarkTag) + name : name);
    _backgroundImage->SetSprite((isOn ? _selectedState : _nonSelectedState).Name());
    _click = _button->OnClick().AddListener([this] { Selected.Raise(); });
}

}  // namespace Tidewell::Meta
