#pragma once
// The game scene's backdrop: a press on it (outside the board and the controls) raises BackgroundClicked;
// its decorative skeletons idle when the level has animations.
#include <vector>

#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Game {

class BackgroundView : public View {
public:
    static constexpr const char* IdleAnimation = "idle";
    Engine::Event<> BackgroundClicked;

    void Initialize(bool hasAnimations);
    void Remove() { _click.Disconnect(); }

    JSON_FIELDS(_backgroundButton, _backgroundSpines)

private:
    void OnBackdropClick() { BackgroundClicked.Raise(); }

    UI::LayoutMember<UI::Button> _backgroundButton;
    // Nodes whose skeletal animation idles; a node without one is left as it is.
    std::vector<UI::LayoutMember<Engine::Node>> _backgroundSpines;
    Engine::Connection _click;
};

}  // namespace Tidewell::Game
