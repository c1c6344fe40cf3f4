/*
 * Keeps the widgets apart from the speed itself: outside code subscribes to the two events,
 * changes the speed and calls UpdateView with the value to show.
 */
#pragma once
// The battle speed plate: plus and minus buttons around a label "x1.5".
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class TimeScalePlateView : public View {
public:
    Engine::Event<> OnPlusButtonClick;
    Engine::Event<> OnMinusClick;

    void UpdateView(float timeScaleValue);

    JSON_FIELDS(_plusButton, _minusButton, _label)

protected:
    void Start() override;

private:
    UI::LayoutMember<UI::Button> _plusButton;
    UI::LayoutMember<UI::Button> _minusButton;
    UI::LayoutMember<UI::Label> _label;
    // These hold the connections made in Start, whose listeners capture this view.
    Engine::Connection _plusClick;
    Engine::Connection _minusClick;
};

}  // namespace Tidewell::Game
