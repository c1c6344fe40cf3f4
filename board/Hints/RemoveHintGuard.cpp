/*
 * Tells a hint copy from a real piece by finding which of four piece types the element is and
 * reading that type's own Hint flag; an element of another type is no copy.
 */
#include "board/Hints/RemoveHintGuard.h"

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"

namespace Tidewell::Game {

bool RemoveHintGuard::IsHintCopy(const IElement& element) {
    if (const auto* colored = dynamic_cast<const ColoredElement*>(&element)) return colored->Hint;
    if (const auto* joker = dynamic_cast<const Joker*>(&element)) return joker->Hint;
    if (const auto* bomb = dynamic_cast<const Bomb*>(&element)) return bomb->Hint;
    if (const auto* police = dynamic_cast<const Police*>(&element)) return police->Hint;
    return false;
}

}  // namespace Tidewell::Game
