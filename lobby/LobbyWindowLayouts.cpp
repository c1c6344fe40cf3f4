#include "lobby/LobbyWindowLayouts.h"

namespace Tidewell::Meta {

const std::vector<std::string>& LobbyWindowLayouts() {
    // One window a line, so that adding one touches one line.
    // clang-format off
    static const std::vector<std::string> layouts{
        "Layouts/Windows/RewardWindow",
        "Layouts/Windows/LaunchLevelWindow",
        "Layouts/Windows/SettingsWindow",
        "Layouts/Windows/EditProfileWindow",
        "Layouts/Windows/LocaleWindow",
        "Layouts/Windows/PlayerStatWindow",
        "Layouts/Windows/PlayerInventoryWindow",
        "Layouts/Windows/UpgradePlayerWindow",
        "Layouts/Windows/SpellInfoWindow",
    };
    // clang-format on
    return layouts;
}

}  // namespace Tidewell::Meta
