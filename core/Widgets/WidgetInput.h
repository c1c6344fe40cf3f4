#pragma once
// The pointer state the widgets read each frame: the event system's input, else the graphics' input;
// null when neither is up (a headless tool), and the widgets then see no pointer.
namespace Render {
class Input;
}

namespace Tidewell {

const Render::Input* CurrentPointerInput();

}  // namespace Tidewell
