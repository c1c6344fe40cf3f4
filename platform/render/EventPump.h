#pragma once
// Reads SDL's events once a frame, in the runtime's input phase, and hands them on:
// - the window's close (or SDL's quit, also sent on Ctrl+C) asks the runtime to Quit();
// - hiding or minimising the window pauses the runtime (SetPaused(true)), showing or restoring it
//   resumes it; focus changes reach Input::HasFocus;
// - a window shown again, exposed or resized has its content drawn anew (Renderer::RequestRedraw);
// - pointer, wheel, key and text events go to the Input, followed by what was injected into it.
// Without a window (off-screen, null) only quit and the injected events arrive.
#include "platform/engine/Connection.h"
#include "platform/render/SdlContext.h"

namespace Engine {
class Runtime;
}

namespace Render {

class Input;
class Renderer;

class EventPump {
public:
    // The renderer (its window) may be null.
    EventPump(Engine::Runtime& runtime, Input& input, Renderer* renderer);

    // What the pump does each frame.
    void Pump();

private:
    SdlContext _sdl;
    Engine::Runtime& _runtime;
    Input& _input;
    Renderer* _renderer;
    Engine::Connection _pump;
};

}  // namespace Render
