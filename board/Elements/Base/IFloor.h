#pragma once
// A floor tile under a slot. Like an element, it points back to its slot without owning it.
#include "board/Elements/Base/INode.h"
#include "board/RemoveElementOptions.h"

#include <memory>

namespace Tidewell::Game {

class Slot;

class IFloor : public virtual INode {
public:
    virtual int Uid() const = 0;
    virtual std::shared_ptr<Slot> GetSlot() const = 0;
    virtual void SetSlot(const std::shared_ptr<Slot>& slot) = 0;
    virtual bool NotBusy() const = 0;
    virtual void Dispose() = 0;
    virtual bool Removable() const = 0;
    virtual bool Removed() const = 0;
    virtual bool RemoveOnRemoveOver() const = 0;
    virtual bool CanBeRemoved(const RemoveElementOptions& options) const = 0;
    virtual void Remove() = 0;
    virtual std::shared_ptr<IFloor> Clone() const = 0;
    virtual std::shared_ptr<IFloor> NextState(const RemoveElementOptions& options) = 0;
};

}  // namespace Tidewell::Game
