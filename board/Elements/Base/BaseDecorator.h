#pragma once
// The default decorator: it owns the element it wraps and answers the piece questions (falls, moves,
// matches, reacts, removable) with that element's answers; its state, turning and removal rule are its own.
#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Base/IDecorator.h"

#include <memory>

namespace Tidewell::Game {

class BaseDecorator : public BaseElement, public IDecorator {
public:
    // Decorators never move by themselves and take no id.
    BaseDecorator() = default;

    // Without a wrapped element a decorator answers as a plain element.
    bool Removable() const override { return _element ? _element->Removable() : BaseElement::Removable(); }
    bool RemoveOnRemoveNear() const override {
        return _element ? _element->RemoveOnRemoveNear() : BaseElement::RemoveOnRemoveNear();
    }
    bool Falling() const override { return _element ? _element->Falling() : BaseElement::Falling(); }
    bool Moving() const override { return _element ? _element->Moving() : BaseElement::Moving(); }
    bool Matching() const override { return _element ? _element->Matching() : BaseElement::Matching(); }
    bool Explosive() const override { return _element ? _element->Explosive() : BaseElement::Explosive(); }
    bool IsReact(const std::shared_ptr<IElement>& element) const override {
        return _element ? _element->IsReact(element) : BaseElement::IsReact(element);
    }
    bool IsMatch(const std::shared_ptr<IElement>& element) const override {
        return _element ? _element->IsMatch(element) : BaseElement::IsMatch(element);
    }
    // Removing the decorator frees what it holds.
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& /*options*/) override { return _element; }
    void Dispose() override;

    std::shared_ptr<IElement> GetElement() const override { return _element; }
    void SetElement(std::shared_ptr<IElement> element) override { _element = std::move(element); }
    std::shared_ptr<IElement> GetPrimaryElement() const override;
    void SetPrimaryElement(std::shared_ptr<IElement> element) override;
    void RecursiveDispose() override;

protected:
    std::shared_ptr<IElement> _element;
};

}  // namespace Tidewell::Game
