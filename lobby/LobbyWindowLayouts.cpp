#include "lobby/LobbyWindowLayouts.h"

namespace Tidewell::Meta {

const std::vector<std::string>& LobbyWindowLayouts() {
    static const std::vector<std::string> layouts{
        "Layouts/Windows/RewardWindow",
        "Layouts/Windows/LaunchLevelWindow",
        "Layouts/Windows/PlayerBooksWindow",
        "Layouts/Windows/RateUsWindow",
        "Layouts/Windows/SupportWindow",
        "Layouts/Windows/DialogWindow",
        "Layouts/Windows/FacebookFailWindow",
    };
    return layouts;
}

}  // namespace Tidewell::Meta
