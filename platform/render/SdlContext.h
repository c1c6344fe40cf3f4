#pragma once
// SDL's video and event subsystems, SDL_ttf and SDL_image (PNG), started by the first SdlContext and
// stopped when the last one goes. Everything in this layer that touches SDL lives inside one.
// Video may be unavailable (no driver): fonts, pictures and the null renderer still work.
// A headless first context starts SDL's "dummy" video driver unless SDL_VIDEODRIVER names one, so no
// display server is probed. SDL's own messages go to our log at debug level.
namespace Render {

class SdlContext {
public:
    explicit SdlContext(bool headless = false);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    static bool VideoAvailable();
    static bool FontsAvailable();
};

}  // namespace Render
