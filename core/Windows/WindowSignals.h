#pragma once
// The window stack's signals. Push and pop are declared per scene, so a push reaches the current scene's
// window manager, its only listener. The pause request is answered by the game scene's pause command;
// scenes without it have no such signal and windows then pause nothing.
#include <memory>

#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowType.h"
#include "platform/inject/Signal.h"

namespace Tidewell {

// Requests a window; the stack keeps the options object itself and hands it to the window.
class PushWindowSignal : public Inject::Signal<WindowTypeKey, std::shared_ptr<WindowOptions>> {};
// Closes the last entry of the type; the null type closes the top entry.
class PopWindowSignal : public Inject::Signal<WindowTypeKey> {};
// True at the start of each show of a window opened WithPause, false at the start of each hide.
class SetPauseStateSignal : public Inject::Signal<bool> {};

}  // namespace Tidewell
