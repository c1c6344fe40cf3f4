#pragma once
// One entry of the window stack: the requested type, the options of the push that made it, and its window
// once it was first shown (a handle: null until then, and once the window is gone).
#include <memory>

#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Tidewell {

class BaseWindow;

struct WindowStackItem {
    WindowTypeKey Type;
    std::shared_ptr<WindowOptions> Options;
    Engine::Ref<BaseWindow> Instance;
    // The stack's subscription to the window's CloseWindow.
    Engine::Connection CloseSubscription;
};

}  // namespace Tidewell
