#pragma once
// The lobby map model, one per lobby scene, built from "Config/MetaGame".
#include "core/Meta/Location.h"
#include "core/Meta/MovePanelScreen.h"
#include "core/Settings/MetaGameSettings.h"

#include <vector>

namespace Tidewell::Meta {

class MetaGame {
public:
    MetaGame() = default;
    explicit MetaGame(const MetaGameSettings& settings) {
        Locations.reserve(settings.LocationCards.size());
        for (const auto& prototype : settings.LocationCards) {
            Locations.emplace_back(prototype);
            MaxLevel += prototype.LevelsCount;
        }
    }

    std::vector<Location> Locations;
    // The sum of the configured locations' levels: the play button's limit without a manifest.
    int MaxLevel = 0;
    // Passed to the transition overlay when the lobby is left; only the lobby's developer panel sets it.
    int TransitionVariant = 0;
    // Decorative animations are on in the lobby.
    bool HasAnimations = true;
    // The lobby screen shown; the screen panel sets it when its transition ends.
    MovePanelScreen CurrentScreen = MovePanelScreen::RegionMap;
};

}  // namespace Tidewell::Meta
