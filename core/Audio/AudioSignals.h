#pragma once
// The sound toggles of the lobby's settings window and the level's menu; bound in the lobby and game
// containers.
#include "platform/inject/Signal.h"

namespace Tidewell::Audio {

class ToggleEffectsStateSignal : public Inject::Signal<> {};
class ToggleMusicStateSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Audio
