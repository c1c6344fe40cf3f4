#pragma once
// One language of the language window: its own name, with a check mark before it and the selected
// background when it is the current language. Its press raises Selected.
// Layout members: _button, _label, _backgroundImage; settings: _selectedState, _nonSelectedState (sprites).
#include <string>

#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

class LocaleWindowLanguageView : public View {
public:
    static constexpr const char* CheckMarkTag = "<sprite name=\"check_mark\">";

    Engine::Event<> Selected;
    std::string Code;

    void Initialize(const std::string& code, const std::string& name, bool isOn);

    JSON_FIELDS(_button, _label, _backgroundImage, _selectedState, _nonSelectedState)

private:
    UI::LayoutMember<UI::Button> _button;
    UI::LayoutMember<UI::Label> _label;
    UI::LayoutMember<UI::Image> _backgroundImage;
    UI::SpriteRef _selectedState;
    UI::SpriteRef _nonSelectedState;
    Engine::Connection _click;
};

}  // namespace Tidewell::Meta
