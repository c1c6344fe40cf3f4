/*
 * Fills two booster windows from their options and lets their buttons close them. Both take the
 * slogan and the icon name from BoosterHelpers by booster type, and share one function that checks
 * the icon against the window's atlas.
 */
#include <algorithm>
#include <string>

#include "board/BoosterHelpers.h"
#include "core/Localization/T.h"
#include "game_ui/Windows/BoosterIntroWindow.h"
#include "game_ui/Windows/BoosterUnlockedWindow.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoosterIntroWindow> introRegistration;
const UI::ComponentRegistration<BoosterIntroWindowMediator> introMediatorRegistration;
const UI::ComponentRegistration<BoosterUnlockedWindow> unlockedRegistration;
const UI::ComponentRegistration<BoosterUnlockedWindowMediator> unlockedMediatorRegistration;

using Localization::T;

void SetBoosterIcon(UI::Image& image, const SpriteAtlas& atlas, BoosterType type) {
    const std::string icon(BoosterHelpers::GetBoosterIconNameByBoosterType(type));
    // A name the atlas lacks is logged and the image keeps the sprite it had.
    if (std::find(atlas.sprites.begin(), atlas.sprites.end(), icon) == atlas.sprites.end()) {
        Engine::Log::Error("The atlas {0} has no sprite {1}", atlas.name, icon);
        return;
    }
    image.SetSprite(icon);
}
}  // namespace

void BoosterIntroWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    auto intro = OptionsAs<BoosterIntroWindowOptions>();
    // Without matching options the layout's own texts and picture stay, and the button below still
    // closes the window.
    if (intro) InitializeWindow(intro->Type, intro->Amount);
    _okClick = _okButton->OnClick().AddListener([this] { Close(); });
}

void BoosterIntroWindow::InitializeWindow(BoosterType type, int amount) {
    _description->SetText(BoosterHelpers::GetBoosterSloganTextByBoosterType(type));
    SetBoosterIcon(*_intro, _boosterIconsAtlas, type);
    // An amount of 3 reads "x3".
    _amount->SetText("x" + std::to_string(amount));
}

void BoosterUnlockedWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    // Connected before the options are tested, so the window can be closed even when the early
    // return leaves it unfilled.
    _continueClick = _continueButton->OnClick().AddListener([this] { Close(); });
    auto unlocked = OptionsAs<BoosterUnlockedWindowOptions>();
    if (!unlocked) return;
    // The amount replaces {0}: 3 gives "You get 3 for free" where the text is not translated.
    _boosterTitleLabel->SetText(T::GetString("You get {0} for free", unlocked->Amount));
    _boosterAmountLabel->SetText(std::to_string(unlocked->Amount));
    _boosterSloganLabel->SetText(BoosterHelpers::GetBoosterSloganTextByBoosterType(unlocked->Type));
    SetBoosterIcon(*_boosterIconImage, _boosterIconsAtlas, unlocked->Type);
}

}  // namespace Tidewell::Game
