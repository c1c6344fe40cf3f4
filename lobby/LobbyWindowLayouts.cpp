#include "lobby/LobbyWindowLayouts.h"

namespace Tidewell::Meta {

const std::vector<std::string>& LobbyWindowLayouts() {
    static const std::vector<std::string> layouts{
        "Layouts/Windows/RewardWindow",        "Layouts/Windows/LaunchLevelWindow",
        "Layouts/Windows/PlayerStatWindow",    "Layouts/Windows/PlayerInventoryWindow",
        "Layouts/Windows/UpgradePlayerWindow", "Layouts/Windows/SpellInfoWindow",
    };
    return layouts;
}

}  // namespace Tidewell::Meta
