#pragma once
// A clickable element that opens and closes its tooltip: a click on it toggles the tooltip (opening it for
// `_autoClosingTime` seconds, 0 for no limit), and while the tooltip is open a press anywhere outside the
// invoker closes it. Needs a raycast target graphic on its node to be clicked.
// Settings (layout data): _tooltip (a path to a BaseTooltip), _autoClosingTime.
#include "core/Widgets/Tooltips/BaseTooltip.h"
#include "platform/engine/Component.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

class TooltipInvoker : public Engine::Component, public UI::IPointerClickHandler {
public:
    BaseTooltip* Tooltip() const { return _tooltip.Get(); }
    void SetTooltip(BaseTooltip* tooltip) { _tooltip.Set(tooltip); }
    float AutoClosingTime() const { return _autoClosingTime; }
    void SetAutoClosingTime(float seconds) { _autoClosingTime = seconds; }

    void OnPointerClick(UI::PointerEventData& eventData) override;

    JSON_FIELDS(_tooltip, _autoClosingTime)

protected:
    void Awake() override;
    void Update() override;

private:
    UI::ComponentRef<BaseTooltip> _tooltip;
    float _autoClosingTime = 0;
    UI::RectTransform* _rectTransform = nullptr;
};

}  // namespace Tidewell
