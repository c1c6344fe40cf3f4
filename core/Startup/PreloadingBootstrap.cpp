/*
 * Waits for three frame ends in a routine, then runs the scene context that Awake looked up. A
 * missing context or a thrown std::exception becomes a logged error, a raised failure flag and a
 * request to quit.
 */
#include "core/Startup/PreloadingBootstrap.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"

namespace Tidewell {

namespace {
bool startupFailed = false;
}

bool PreloadingBootstrap::StartupFailed() { return startupFailed; }

void PreloadingBootstrap::Awake() { _context = GetNode().GetComponent<Inject::SceneContext>(); }

void PreloadingBootstrap::Start() { StartRoutine(RunContextAfterThreeFrames()); }

Engine::Routine PreloadingBootstrap::RunContextAfterThreeFrames() {
    co_await Engine::WaitEndOfFrame{};
    co_await Engine::WaitEndOfFrame{};
    co_await Engine::WaitEndOfFrame{};
    if (_context == nullptr) {
        Engine::Log::Error("The preloading scene has no scene context");
        startupFailed = true;
        Engine::Runtime::Current()->Quit();
        co_return;
    }
    try {
        // The flag is one for the whole process, so a new run first clears what an earlier one
        // left.
        startupFailed = false;
        _context->Run();
    } catch (const std::exception& e) {
        Engine::Log::Error("Start-up failed: {0}", e.what());
        startupFailed = true;
        Engine::Runtime::Current()->Quit();
    }
}

}  // namespace Tidewell
