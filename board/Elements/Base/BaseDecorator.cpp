/*
 * Handles nested decorators: reading walks the chain to its innermost piece, while replacing and
 * disposing pass down from decorator to decorator.
 */
#include "board/Elements/Base/BaseDecorator.h"

namespace Tidewell::Game {

void BaseDecorator::Dispose() {
    BaseElement::Dispose();
    // Only lets go of the wrapped element; disposing it as well takes RecursiveDispose.
    _element.reset();
}

std::shared_ptr<IElement> BaseDecorator::GetPrimaryElement() const {
    auto element = _element;
    while (const auto decorator = std::dynamic_pointer_cast<IDecorator>(element)) element = decorator->GetElement();
    return element;
}

void BaseDecorator::SetPrimaryElement(std::shared_ptr<IElement> element) {
    // With two nested decorators the inner one receives the new piece, so both wrappers stay.
    if (const auto inner = std::dynamic_pointer_cast<IDecorator>(_element)) {
        inner->SetPrimaryElement(std::move(element));
    } else {
        _element = std::move(element);
    }
}

void BaseDecorator::RecursiveDispose() {
    if (const auto inner = std::dynamic_pointer_cast<IDecorator>(_element)) {
        inner->RecursiveDispose();
    } else if (_element) {
        _element->Dispose();
    }
    // Must come last, because it resets _element, which the steps above still need.
    Dispose();
}

}  // namespace Tidewell::Game
