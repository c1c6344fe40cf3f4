/*
 * Fills the info window's two labels from the options it is opened with, without reading the event
 * itself.
 */
#include "events/Views/PiggyBank/PiggyBankInfoWindow.h"

#include <string>

#include "core/Localization/T.h"
#include "events/Views/PiggyBank/PiggyBankInfoWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<PiggyBankInfoWindow> registration;
}  // namespace

void PiggyBankInfoWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    InfoWindow::Initialize(options);
    // Options of another type make this cast null; both numbers then fall back to 0 and the label
    // reads "x0".
    const auto info = std::dynamic_pointer_cast<PiggyBankInfoWindowOptions>(options);
    const int levelReward = info ? info->LevelReward : 0;
    const int capacity = info ? info->MaxHardCurrencyForReward : 0;
    _levelRewardLabel->SetText("x" + std::to_string(levelReward));
    // {0} takes the factor and {1} the capacity; the minimum also carried by the options is not
    // shown.
    _infoTextLabel->SetText(Localization::T::GetString(
        "The number of coins received for completing\nthe levels is multiplied by {0} and goes to your\nmoney "
        "box.You can break it at a bargain\nprice when you accumulate {1} coins!",
        levelReward, capacity));
}

}  // namespace Tidewell::Events
