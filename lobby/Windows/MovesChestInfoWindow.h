#pragma once
// Says how many moves the next moves chest still lacks (never below 0), as a sentence and as a number on the
// chest; a tap anywhere closes it, like every info window.
// Layout members: those of InfoWindow, _infoLabel (the sentence, "gold" style for the count), _movesLabel.
#include <memory>

#include "core/Windows/InfoWindow.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class MovesChestInfoWindow : public InfoWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/MovesChestInfoWindow";

    void Initialize(std::shared_ptr<WindowOptions> options) override;

    JSON_FIELDS_DERIVED(InfoWindow, _infoLabel, _movesLabel)

private:
    UI::LayoutMember<UI::Label> _infoLabel;
    UI::LayoutMember<UI::Label> _movesLabel;
};

}  // namespace Tidewell::Meta
