#pragma once
// Signals of the preloading scene's container.
#include <functional>

#include "platform/inject/Signal.h"

namespace Tidewell {

// The level chain is in step with the content server, or the step was skipped or failed.
class LevelsSyncFinishedSignal : public Inject::Signal<> {};
// The target scene is loaded beside the preloading scene; the callback finishes the hand-over.
class PreloadingCompleteSignal : public Inject::Signal<std::function<void()>> {};

}  // namespace Tidewell
