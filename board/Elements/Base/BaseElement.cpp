/*
 * Marks an element Removed, first clearing its braking through the virtual setter, so an override
 * still sees the old state.
 */
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

void BaseElement::Remove() {
    SetBrakingNow(false);
    _state = ElementState::Removed;
}

}  // namespace Tidewell::Game
