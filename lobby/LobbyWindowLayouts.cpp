#include "lobby/LobbyWindowLayouts.h"

namespace Tidewell::Meta {

const std::vector<std::string>& LobbyWindowLayouts() {
    // One layout a line, so that each window adds its own.
    // clang-format off
    static const std::vector<std::string> layouts{
        "Layouts/Windows/RewardWindow",
        "Layouts/Windows/LaunchLevelWindow",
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
