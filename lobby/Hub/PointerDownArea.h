#pragma once
// An area that answers the press itself, not the release: PointerDown is raised as the pointer goes down
// on it. It needs a raycast target graphic on its node to be hit.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"

namespace Tidewell::Meta {

class PointerDownArea : public Engine::Component, public UI::IPointerDownHandler {
public:
    Engine::Event<> PointerDown;

    void OnPointerDown(UI::PointerEventData& eventData) override {
        (void)eventData;
        PointerDown.Raise();
    }
};

}  // namespace Tidewell::Meta
