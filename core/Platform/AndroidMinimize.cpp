/*
 * Polls the current graphics input on each update and, on a back press, minimises the native
 * window.
 */
#include "core/Platform/AndroidMinimize.h"

#include <SDL.h>

#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<AndroidMinimize> registration;
int movedToBack = 0;
}  // namespace

int AndroidMinimize::MoveTaskToBackCount() { return movedToBack; }

void AndroidMinimize::Update() {
    Render::Graphics* graphics = Render::Graphics::Current();
    if (graphics == nullptr || !graphics->GetInput().BackPressed()) return;
    // Counted before the window is looked up, so the count rises even when there is nothing to
    // minimise.
    ++movedToBack;
    if (SDL_Window* window = graphics->GetRenderer().NativeWindow()) SDL_MinimizeWindow(window);
}

}  // namespace Tidewell
