#pragma once
// The lobby map model, one per lobby scene. Only what the other scenes read of it so far.
#include "lobby/MovePanelScreen.h"

namespace Tidewell::Meta {

class MetaGame {
public:
    // Passed to the transition overlay when the lobby is left.
    int TransitionVariant = 0;
    // Decorative animations are on in the lobby.
    bool HasAnimations = false;
    // The lobby screen shown; the screen panel sets it when its transition ends.
    MovePanelScreen CurrentScreen = MovePanelScreen::Hub;
};

}  // namespace Tidewell::Meta
