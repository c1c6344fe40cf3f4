#pragma once
// A piece that sits in a slot and may move, match and be removed. The move pipeline asks a piece these
// questions instead of testing its class. An element points back to its slot without owning it.
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/ElementState.h"
#include "board/Elements/Base/INode.h"
#include "board/RemoveElementOptions.h"

#include <memory>

namespace Tidewell::Game {

class Slot;

class IElement : public virtual INode {
public:
    virtual int Uid() const = 0;
    virtual std::shared_ptr<Slot> GetSlot() const = 0;
    virtual void SetSlot(const std::shared_ptr<Slot>& slot) = 0;
    virtual ElementDirection GetDirection() const = 0;
    virtual void SetDirection(ElementDirection direction) = 0;
    virtual bool IsBooster() const = 0;
    virtual bool NotBusy() const = 0;
    virtual void Dispose() = 0;
    virtual bool Turns() const = 0;
    virtual bool AnimatedReveal() const = 0;
    virtual bool Removable() const = 0;
    virtual bool Removed() const = 0;
    virtual bool RemoveOnRemoveNear() const = 0;
    virtual bool CanBeRemoved(const RemoveElementOptions& options) const = 0;
    virtual void Remove() = 0;
    virtual bool Matching() const = 0;
    virtual bool CanBeMatched() const = 0;
    virtual bool IsReact(const std::shared_ptr<IElement>& element) const = 0;
    virtual bool IsMatch(const std::shared_ptr<IElement>& element) const = 0;
    virtual bool Explosive() const = 0;
    virtual bool Falling() const = 0;
    virtual bool Moving() const = 0;
    virtual bool FallBlocking() const = 0;
    virtual bool CanMove() const = 0;
    virtual void Move() = 0;
    virtual bool MovingNow() const = 0;
    virtual void Brake() = 0;
    virtual void Accelerate() = 0;
    virtual bool GetBrakingNow() const = 0;
    virtual void SetBrakingNow(bool brakingNow) = 0;
    virtual void NotifyMoveCompleted() = 0;
    virtual void ChangeDirection(ElementDirection direction) = 0;
    virtual bool Catched() const = 0;
    virtual void Catch() = 0;
    virtual void Release() = 0;
    virtual std::shared_ptr<IElement> Clone() const = 0;
    // What takes the slot once this element is removed; none when nothing is left behind.
    virtual std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) = 0;
    virtual bool InstantiateNextStateImmediately() const = 0;
    virtual ElementState GetState() const = 0;
};

}  // namespace Tidewell::Game
