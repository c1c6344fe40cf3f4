/*
 * Passes the button clicks on as the view's own events and prints the scale it is given.
 */
#include "level/Hud/TimeScalePlateView.h"

#include <fmt/format.h>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<TimeScalePlateView> registration;
}  // namespace

void TimeScalePlateView::Start() {
    _plusClick = _plusButton->OnClick().AddListener([this] { OnPlusButtonClick.Raise(); });
    _minusClick = _minusButton->OnClick().AddListener([this] { OnMinusClick.Raise(); });
}

// 0.5 gives "x0.5" and 1.5 gives "x1.5".
void TimeScalePlateView::UpdateView(float timeScaleValue) { _label->SetText(fmt::format("x{}", timeScaleValue)); }

}  // namespace Tidewell::Game
