#pragma once
// The scene signals: start and tick per scene, and the requests that switch, reload or re-translate it.
#include <functional>
#include <string>

#include "platform/inject/Container.h"
#include "platform/inject/Signal.h"

namespace Tidewell {

class SceneStartSignal : public Inject::Signal<> {};
class GameTickSignal : public Inject::Signal<> {};

// Scene name; a callback run between the old scene's end and the new one's load (may be empty); a callback
// that adds bindings to the new scene's container (may be empty).
class SwitchSceneSignal
    : public Inject::Signal<std::string, std::function<void()>, std::function<void(Inject::Container&)>> {};
class ReloadSceneSignal : public Inject::Signal<> {};
class SwitchLocaleSignal : public Inject::Signal<std::string> {};

}  // namespace Tidewell
