#include "game_ui/Panels/ToolbarBackgroundSwitcher.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<ToolbarBackgroundSwitcher> registration;
// The desktop's safe area starts at the screen's left edge.
constexpr float SafeAreaX = 0;
}  // namespace

void ToolbarBackgroundSwitcher::Awake() {
    const std::string& sprite = SpriteFor(SafeAreaX);
    if (auto* image = GetNode().GetComponent<UI::Image>(); image != nullptr && !sprite.empty())
        image->SetSprite(sprite);
}

}  // namespace Tidewell::Game
