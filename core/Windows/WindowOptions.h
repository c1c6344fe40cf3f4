#pragma once
// What a window is opened with. Every flag is false until the caller sets it before the push; windows
// that need data take a subclass named after them (AlertWindowOptions, ...).
// - Fixed: a click on the backdrop does not close the window.
// - Single: an entry of the same window type already in the stack is moved instead of a second one
//   being added; it keeps its first options and is not initialised again.
// - Secondary: inserted at the bottom of the stack, so it comes up once every window above it closed.
// - Stacked: carried only; nothing reads it.
// - WaitForAnimations: neither the window nor the backdrop shows while world animations run.
// - WithOutBackDrop: no dimmed backdrop while this window is on top.
// - WithPause: the standard window pauses the game while it is shown.
#include <memory>

namespace Tidewell {

class WindowOptions {
public:
    virtual ~WindowOptions() = default;

    bool Fixed = false;
    bool Single = false;
    bool Secondary = false;
    bool Stacked = false;
    bool WaitForAnimations = false;
    bool WithOutBackDrop = false;
    bool WithPause = false;

    // One shared all-false instance for pushes that need no options; nobody changes it.
    static const std::shared_ptr<WindowOptions>& Empty() {
        static const std::shared_ptr<WindowOptions> empty = std::make_shared<WindowOptions>();
        return empty;
    }
};

}  // namespace Tidewell
