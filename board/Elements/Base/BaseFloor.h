#pragma once
// The default answers of every floor tile. Every tile is numbered, from its own counter.
#include "board/Elements/Base/FloorState.h"
#include "board/Elements/Base/IFloor.h"

#include <memory>

namespace Tidewell::Game {

class BaseFloor : public IFloor {
public:
    // The last id handed out to a floor tile; never reset during a run.
    inline static int CurrentUid = 0;

    BaseFloor() : _uid(++CurrentUid) {}

    int Uid() const final { return _uid; }
    std::shared_ptr<Tidewell::Game::Slot> GetSlot() const final { return _slot.lock(); }
    void SetSlot(const std::shared_ptr<Tidewell::Game::Slot>& slot) final { _slot = slot; }
    bool NotBusy() const final { return _state == FloorState::Idle; }
    void Dispose() override { _slot.reset(); }
    bool Removable() const override { return false; }
    bool Removed() const final { return _state == FloorState::Removed; }
    bool RemoveOnRemoveOver() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& /*options*/) const override { return _state == FloorState::Idle; }
    void Remove() final { _state = FloorState::Removed; }
    // Every kind supplies its own copy.
    std::shared_ptr<IFloor> Clone() const override { return nullptr; }
    std::shared_ptr<IFloor> NextState(const RemoveElementOptions& /*options*/) override { return nullptr; }

protected:
    int _uid = 0;
    std::weak_ptr<Tidewell::Game::Slot> _slot;
    FloorState _state = FloorState::Idle;
};

}  // namespace Tidewell::Game
