/*
 * Computes the missing moves once from the options and writes the same number into the sentence
 * and the chest label.
 */
#include "lobby/Windows/MovesChestInfoWindow.h"

#include <algorithm>
#include <string>

#include "core/Localization/T.h"
#include "lobby/Windows/MovesChestInfoWindowOptions.h"
#include "platform/richtext/StyleTable.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {

const UI::ComponentRegistration<MovesChestInfoWindow> registration;

// The count in the sentence stands out in gold.
const RichText::StyleTable& Styles() {
    // Built on the first call and kept until the program ends, because the label is given only its
    // address.
    static const RichText::StyleTable styles = [] {
        RichText::StyleTable table;
        table.Add("gold", "<color=#E0A000>", "</color>");
        return table;
    }();
    return styles;
}

}  // namespace

void MovesChestInfoWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    InfoWindow::Initialize(options);
    // Options of another type, or null ones, cast to null and count as 0 missing. With 10 per
    // chest, progress 7 gives 3 and progress 12 gives 0.
    const auto info = std::dynamic_pointer_cast<MovesChestInfoWindowOptions>(options);
    const int missing = info ? std::max(0, info->StarsPerChest - info->CurrentChestProgress) : 0;
    _infoLabel->SetStyles(&Styles());
    _infoLabel->SetText(Localization::T::GetString("Collect <style=gold>{0} more</style> moves to open it!", missing));
    _movesLabel->SetText(std::to_string(missing));
}

}  // namespace Tidewell::Meta
