/*
 * Closes the window before looking at the signal, so a scene without a profile editor still loses
 * the window and logs a warning.
 */
#include "events/Views/Common/RankedTableMediation.h"

#include "platform/engine/Log.h"

namespace Tidewell::Events {

void RankedTableMediation::OpenEditProfile(BaseWindow& window, std::shared_ptr<OpenEditProfileWindowSignal> signal) {
    window.Close();
    if (signal == nullptr) {
        Engine::Log::Warning("No profile editor in this scene");
        return;
    }
    signal->Fire();
}

}  // namespace Tidewell::Events
