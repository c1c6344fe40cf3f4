#pragma once
// The standard window pop: the show fades in from 0.1 while the body overshoots from 0.7 to 1.03 and
// settles at 1 (0.29 s); the hide swells to 1.03 and then shrinks to 0.7 while fading out (0.216 s). Both
// run on the unscaled clock, so a paused game still animates its windows.
#include <functional>

#include "platform/tween/Sequence.h"

namespace Engine {
class Node;
}
namespace UI {
class CanvasGroup;
}

namespace Tidewell::WindowTweens {

// `body` is scaled, `group` faded; the sequence belongs to `owner`'s node.
Tween::Sequence Show(UI::CanvasGroup& group, Engine::Node& body, Engine::Node& owner, std::function<void()> onComplete);
Tween::Sequence Hide(UI::CanvasGroup& group, Engine::Node& body, Engine::Node& owner, std::function<void()> onComplete);

}  // namespace Tidewell::WindowTweens
