#include "lobby/LobbyWindowLayouts.h"

namespace Tidewell::Meta {

const std::vector<std::string>& LobbyWindowLayouts() {
    static const std::vector<std::string> layouts{
        "Layouts/Windows/RewardWindow",      "Layouts/Windows/LaunchLevelWindow", "Layouts/Windows/SettingsWindow",
        "Layouts/Windows/EditProfileWindow", "Layouts/Windows/LocaleWindow",
    };
    return layouts;
}

}  // namespace Tidewell::Meta
