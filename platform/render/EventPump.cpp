/*
 * Passes one frame's SDL events to the runtime, the renderer and the input. Each pump opens the
 * input's frame, empties SDL's queue and finally applies the injected input, in that order.
 * Without SDL video the queue is left alone, but the input's two steps still run.
 */
#include "platform/render/EventPump.h"

#include "platform/engine/Runtime.h"
#include "platform/render/Input.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

namespace Render {

EventPump::EventPump(Engine::Runtime& runtime, Input& input, Renderer* renderer)
    : _runtime(runtime), _input(input), _renderer(renderer) {
    // The callback captures this, so the pump must stay at its address while the runtime can call
    // it.
    _pump = runtime.AddPump([this] { Pump(); });
}

void EventPump::Pump() {
    _input.BeginFrame();
    if (SdlContext::VideoAvailable()) {
        Vector2 pixelScale{1, 1};
        SDL_Window* window = _renderer != nullptr ? _renderer->NativeWindow() : nullptr;
        if (window != nullptr) {
            int points = 0, pointsHigh = 0;
            SDL_GetWindowSize(window, &points, &pointsHigh);
            if (points > 0 && pointsHigh > 0) {
                // Converts window points to the renderer's pixels: a window 360 points wide with a
                // renderer 720 wide gives 2. A window reporting a zero size keeps the scale of 1,
                // which avoids dividing by zero.
                pixelScale = {static_cast<float>(_renderer->Width()) / static_cast<float>(points),
                              static_cast<float>(_renderer->Height()) / static_cast<float>(pointsHigh)};
            }
        }
        const std::uint32_t windowId = window != nullptr ? SDL_GetWindowID(window) : 0;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                // Quitting does not end the loop; events still queued are handled too.
                _runtime.Quit();
            } else if (event.type == SDL_WINDOWEVENT) {
                // Window events count only for the renderer's own window; those of another window
                // are discarded.
                if (window == nullptr || event.window.windowID != windowId) continue;
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                        _renderer->RequestRedraw();
                        break;
                    default:
                        break;
                }
                // A second switch because the groups overlap: shown and restored must both redraw
                // and resume, and a label can stand only once in a switch.
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        _runtime.Quit();
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _runtime.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        _runtime.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _input.InjectFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _input.InjectFocus(false);
                        break;
                    default:
                        break;
                }
            } else {
                _input.Feed(event, pixelScale);
            }
        }
    }
    // Stands outside the video check so that injected events arrive without video too.
    _input.ApplyInjected();
}

}  // namespace Render
