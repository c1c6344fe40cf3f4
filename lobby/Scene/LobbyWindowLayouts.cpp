#include "lobby/Scene/LobbyWindowLayouts.h"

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
        "Layouts/Windows/PlayerBooksWindow",
        "Layouts/Windows/RateUsWindow",
        "Layouts/Windows/SupportWindow",
        "Layouts/Windows/DialogWindow",
        "Layouts/Windows/FacebookFailWindow",
    };
    // clang-format on
    return layouts;
}

}  // namespace Tidewell::Meta
