#pragma once
// The lobby screen request (the screen, and a flag the screen panel ignores). Declared by the lobby's
// container only; windows that also live in the game scene take it as optional.
#include "core/Meta/MovePanelScreen.h"
#include "platform/inject/Signal.h"

namespace Tidewell::Meta {

class SwitchMovePanelSignal : public Inject::Signal<MovePanelScreen, bool> {};

}  // namespace Tidewell::Meta
