#pragma once
// A selectable that raises OnClick when it is clicked while interactable (and active and enabled).
//     _play = button.OnClick().AddListener([this] { Play(); });
//     button.OnClick().RemoveAllListeners();
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Listeners<>& OnClick() { return _onClick; }
    // What a click does: raises OnClick when the button may be used.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
    }

private:
    Listeners<> _onClick;
};

}  // namespace UI
