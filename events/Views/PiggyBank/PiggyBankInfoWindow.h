#pragma once
// Explains the piggy bank's rule: the factor on a level's coins and the capacity at which the box sells at
// its best. A tap anywhere closes it, like every info window.
// Layout members: those of InfoWindow, _levelRewardLabel, _infoTextLabel.
#include <memory>

#include "core/Windows/InfoWindow.h"
#include "events/PiggyBankEventSettings.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Events {

class PiggyBankInfoWindow : public InfoWindow {
public:
    static constexpr const char* Layout = "Layouts/Events/PiggyBankInfoWindow";

    void Initialize(std::shared_ptr<WindowOptions> options) override;

    PiggyBankEventSettings Settings;

    JSON_FIELDS_DERIVED(InfoWindow, _levelRewardLabel, _infoTextLabel)

private:
    UI::LayoutMember<UI::Label> _levelRewardLabel;
    UI::LayoutMember<UI::Label> _infoTextLabel;
};

}  // namespace Tidewell::Events
