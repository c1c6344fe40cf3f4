#pragma once
// The lobby's right column: the live-event buttons and the offer button that are shown are packed, in
// that order, into the column's slots, and the slots left over are hidden. It packs when a button
// reports a change of its state; until then every slot is hidden and the buttons stay where the scene
// put them. It places at most as many buttons as it has slots.
// Settings (layout data): _aviablePositions (the slots, in the order they fill), _eventButtons,
// _offerButtonView (may be left out).
#include <vector>

#include "commerce/Offers/OfferButtonView.h"
#include "events/Views/Common/EventButtonView.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Meta {

class RightStackButtonsView : public Engine::Component {
public:
    void SortEventButtons();

    JSON_FIELDS(_aviablePositions, _eventButtons, _offerButtonView)

protected:
    void Awake() override;
    void OnDestroy() override { _connections.Clear(); }

private:
    std::vector<UI::LayoutMember<Engine::Node>> _aviablePositions;
    std::vector<UI::LayoutMember<Events::EventButtonView>> _eventButtons;
    UI::ComponentRef<Offers::OfferButtonView> _offerButtonView;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::Meta
