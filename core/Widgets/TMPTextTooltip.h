#pragma once
// The same text tooltip under the name older templates use.
// Settings (layout data): the tooltip's, and _text (a path to the UI::Label, required).
#include <string>

#include "core/Widgets/Tooltip.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell {

class TMPTextTooltip : public Tooltip {
public:
    void Initialize(std::string message) { UpdateMessage(std::move(message)); }
    void UpdateMessage(std::string message) {
        if (UI::Label* label = _text.Get()) label->SetText(std::move(message));
    }
    UI::Label* Text() const { return _text.Get(); }

    template <class V>
    void Fields(V& v) {
        Tooltip::Fields(v);
        v("_text", _text);
    }

private:
    UI::LayoutMember<UI::Label> _text;
};

}  // namespace Tidewell
