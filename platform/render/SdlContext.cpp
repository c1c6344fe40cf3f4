/*
 * Counts the living contexts: the first brings up logging, video, fonts and pictures, and the last
 * takes them down again. A part that fails to start is logged and remembered as missing, and the
 * rest goes on.
 */
#include "platform/render/SdlContext.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Render {

namespace {
int users = 0;
bool video = false;
bool fonts = false;

void ToOurLog(void*, int category, SDL_LogPriority priority, const char* message) {
    Engine::Log::Debug("SDL ({0}, {1}): {2}", category, static_cast<int>(priority), message);
}
}  // namespace

SdlContext::SdlContext(bool headless) {
    // Later contexts just add to the count, so their headless argument has no effect.
    if (users++ > 0) return;
    SDL_LogSetOutputFunction(ToOurLog, nullptr);
    // A normal-priority hint: SDL_VIDEODRIVER in the environment still wins.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    video = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!video) Engine::Log::Error("SDL video is unavailable: {0}", SDL_GetError());
    fonts = TTF_Init() == 0;
    if (!fonts) Engine::Log::Error("SDL_ttf failed to start: {0}", TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Engine::Log::Error("SDL_image has no PNG: {0}", IMG_GetError());
}

SdlContext::~SdlContext() {
    if (--users > 0) return;
    IMG_Quit();
    if (fonts) TTF_Quit();
    // SDL counts subsystem starts, so this undoes just the start made above, and is skipped when
    // that start failed.
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    video = fonts = false;
}

bool SdlContext::VideoAvailable() { return video; }

bool SdlContext::FontsAvailable() { return fonts; }

}  // namespace Render
