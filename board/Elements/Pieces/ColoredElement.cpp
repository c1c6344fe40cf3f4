/*
 * Compares two pieces by colour, looking through a decorator first.
 */
#include "board/Elements/Pieces/ColoredElement.h"

#include "board/Elements/Base/IDecorator.h"

namespace Tidewell::Game {

bool ColoredElement::IsMatch(const std::shared_ptr<IElement>& element) const {
    auto other = element;
    if (const auto decorator = std::dynamic_pointer_cast<IDecorator>(other)) other = decorator->GetPrimaryElement();
    // A null element, or one that is not coloured, gives null here and so no match.
    const auto* colored = dynamic_cast<const ColoredElement*>(other.get());
    return colored && !colored->Hint && colored->Color == Color;
}

}  // namespace Tidewell::Game
