/*
 * Returns one fixed list of layout paths, built on the first call and shared by reference with
 * every caller after that.
 */
#include "game_ui/GameWindowLayouts.h"

namespace Tidewell::Game {

const std::vector<std::string>& GameWindowLayouts() {
    static const std::vector<std::string> layouts{"Layouts/Windows/CompleteLevelWindow",
                                                  "Layouts/Windows/LoseLevelWindow", "Layouts/Windows/ExitLevelWindow",
                                                  "Layouts/Windows/SpellInfoWindow"};
    return layouts;
}

}  // namespace Tidewell::Game
