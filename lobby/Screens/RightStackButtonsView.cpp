#include "lobby/Screens/RightStackButtonsView.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<RightStackButtonsView> registration;
}  // namespace

void RightStackButtonsView::Awake() {
    for (auto& slot : _aviablePositions) slot->SetActive(false);
    for (auto& button : _eventButtons) _connections.Add(button->UpdateStateEvent.Add([this] { SortEventButtons(); }));
    if (_offerButtonView) _connections.Add(_offerButtonView->UpdateStateOffer.Add([this] { SortEventButtons(); }));
}

void RightStackButtonsView::SortEventButtons() {
    std::vector<View*> shown;
    for (auto& button : _eventButtons)
        if (button && button->Active()) shown.push_back(button.Get());
    if (_offerButtonView && _offerButtonView->Active()) shown.push_back(_offerButtonView.Get());
    std::size_t slot = 0;
    for (; slot < _aviablePositions.size() && slot < shown.size(); ++slot) {
        Engine::Node& place = *_aviablePositions[slot];
        place.SetActive(true);
        Engine::Node& button = shown[slot]->GetNode();
        button.SetParent(&place, false);
        // An interface element's place is its anchored position: anchored at the slot's pivot, its own
        // pivot sits at the slot's origin. Moving the node would shift that position by where the node
        // stood in its former parent.
        auto* rect = button.GetComponent<UI::RectTransform>();
        auto* slotRect = place.GetComponent<UI::RectTransform>();
        if (rect != nullptr && slotRect != nullptr) {
            rect->SetAnchors(slotRect->Pivot(), slotRect->Pivot());
            rect->SetAnchoredPosition({0, 0});
        } else {
            button.SetLocalPosition({0, 0, 0});
        }
    }
    for (; slot < _aviablePositions.size(); ++slot) _aviablePositions[slot]->SetActive(false);
}

}  // namespace Tidewell::Meta
