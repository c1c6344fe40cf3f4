#pragma once
// The toolbar's background for the screen's shape: the rounded picture where the screen's safe area starts
// right of its left edge (a cut-out), the default one otherwise. Chosen once, when it is created; on the desktop
// the safe area is the whole screen.
// Settings (layout data): _defaultSprite, _roundedSprite (sprite names) for the image on its node.
#include <string>

#include "platform/engine/Component.h"
#include "platform/json/Fields.h"

namespace Tidewell::Game {

class ToolbarBackgroundSwitcher : public Engine::Component {
public:
    // The sprite for a safe area whose left edge is at `safeAreaX` pixels.
    const std::string& SpriteFor(float safeAreaX) const { return safeAreaX > 0 ? _roundedSprite : _defaultSprite; }

    JSON_FIELDS(_defaultSprite, _roundedSprite)

protected:
    void Awake() override;

private:
    std::string _defaultSprite;
    std::string _roundedSprite;
};

}  // namespace Tidewell::Game
