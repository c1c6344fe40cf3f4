#pragma once
// A selectable that flips isOn when clicked; its graphic (a checkmark) shows while it is on.
// Settings (layout data): the selectable's, isOn, graphic (a path).
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace UI {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& OnValueChanged() { return _onValueChanged; }
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("isOn", _isOn);
        v("graphic", _graphic);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowGraphic();

    bool _isOn = true;
    ComponentRef<Graphic> _graphic;
    Listeners<bool> _onValueChanged;
};

}  // namespace UI
