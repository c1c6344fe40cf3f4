#pragma once
// An element that wraps another (a rope, dirt or a box around a piece); decorators may nest.
#include "board/Elements/Base/IElement.h"

#include <memory>

namespace Tidewell::Game {

class IDecorator : public virtual IElement {
public:
    virtual std::shared_ptr<IElement> GetElement() const = 0;
    virtual void SetElement(std::shared_ptr<IElement> element) = 0;
    // The innermost wrapped element that is no decorator.
    virtual std::shared_ptr<IElement> GetPrimaryElement() const = 0;
    virtual void SetPrimaryElement(std::shared_ptr<IElement> element) = 0;
    // Disposes the wrapped elements first, innermost last of all wrapped, then this one.
    virtual void RecursiveDispose() = 0;
};

}  // namespace Tidewell::Game
