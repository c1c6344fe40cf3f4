#pragma once
// One of the lobby's bottom buttons, as the scene sets it: the button, its state animator, the screen it
// asks for and whether it is marked when the lobby opens.
#include "core/Meta/MovePanelScreen.h"
#include "core/Widgets/StateAnimator.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Meta {

struct DownButton {
    UI::LayoutMember<UI::Button> Button;
    UI::LayoutMember<StateAnimator> Animator;
    MovePanelScreen Screen = MovePanelScreen::RegionMap;
    bool ActiveAtStart = false;

    JSON_FIELDS(Button, Animator, Screen, ActiveAtStart)
};

}  // namespace Tidewell::Meta
