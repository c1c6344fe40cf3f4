#pragma once
// A tooltip that shows a message in its label.
// Settings (layout data): the tooltip's, and _text (a path to the UI::Label, required).
#include <string>
#include "platform/json/Fields.h"

#include "core/Widgets/Tooltips/Tooltip.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell {

class TextTooltip : public Tooltip {
public:
    void Initialize(std::string message) { UpdateMessage(std::move(message)); }
    void UpdateMessage(std::string message) {
        if (UI::Label* label = _text.Get()) label->SetText(std::move(message));
    }
    UI::Label* Text() const { return _text.Get(); }

    JSON_FIELDS_DERIVED(Tooltip, _text)

private:
    UI::LayoutMember<UI::Label> _text;
};

}  // namespace Tidewell
