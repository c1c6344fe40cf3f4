#pragma once
// The wait spinner that covers the interface while a purchase or a login runs. Two states, no counting:
// the last show or hide wins.
// Layout member: _container, the node holding the spinner's graphics.
#include "core/Views/View.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell {

class SpinnerView : public View {
public:
    void Show() { _container->SetActive(true); }
    void Hide() { _container->SetActive(false); }
    bool Shown() const { return _container->ActiveSelf(); }

    JSON_FIELDS(_container)

private:
    UI::LayoutMember<Engine::Node> _container;
};

}  // namespace Tidewell
