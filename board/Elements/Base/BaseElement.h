#pragma once
// The default answers of every board element; each kind overrides what makes it different.
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/ElementState.h"
#include "board/Elements/Base/IElement.h"

#include <memory>

namespace Tidewell::Game {

class BaseElement : public virtual IElement {
public:
    // The last id handed out to a numbered element; never reset during a run.
    inline static int CurrentUid = 0;

    // An unnumbered element that never moves by itself: Direction None, Uid 0.
    BaseElement() = default;
    // A numbered element: takes the next id, so the first one gets 1.
    explicit BaseElement(ElementDirection direction) : _uid(++CurrentUid), _direction(direction) {}

    // The slot whose trap and turn arrow no longer act on this element.
    std::weak_ptr<Tidewell::Game::Slot> Immune;

    int Uid() const final { return _uid; }
    std::shared_ptr<Tidewell::Game::Slot> GetSlot() const final { return _slot.lock(); }
    void SetSlot(const std::shared_ptr<Tidewell::Game::Slot>& slot) final { _slot = slot; }
    ElementDirection GetDirection() const final { return _direction; }
    void SetDirection(ElementDirection direction) final { _direction = direction; }
    bool IsBooster() const override { return false; }
    bool NotBusy() const final { return _state == ElementState::Idle; }
    void Dispose() override { _slot.reset(); }
    bool Turns() const override { return false; }
    bool AnimatedReveal() const override { return false; }
    bool Removable() const override { return false; }
    bool Removed() const final { return _state == ElementState::Removed; }
    bool RemoveOnRemoveNear() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& /*options*/) const override { return _state == ElementState::Idle; }
    void Remove() final;
    bool Matching() const override { return false; }
    bool CanBeMatched() const override { return _state == ElementState::Idle; }
    bool IsReact(const std::shared_ptr<IElement>& /*element*/) const override { return false; }
    bool IsMatch(const std::shared_ptr<IElement>& /*element*/) const override { return false; }
    bool Explosive() const override { return false; }
    bool Falling() const override { return true; }
    bool Moving() const override { return true; }
    bool FallBlocking() const override { return false; }
    bool CanMove() const override { return _state == ElementState::Idle; }
    void Move() final { _state = ElementState::Moving; }
    bool MovingNow() const final { return _state == ElementState::Moving; }
    void Brake() final { _brakingNow = true; }
    void Accelerate() final { _brakingNow = false; }
    bool GetBrakingNow() const override { return _brakingNow; }
    void SetBrakingNow(bool brakingNow) override { _brakingNow = brakingNow; }
    void NotifyMoveCompleted() final { _state = ElementState::Idle; }
    void ChangeDirection(ElementDirection direction) final { _direction = direction; }
    bool Catched() const final { return _state == ElementState::Catched; }
    void Catch() final { _state = ElementState::Catched; }
    void Release() final { _state = ElementState::Idle; }
    // Every kind supplies its own copy.
    std::shared_ptr<IElement> Clone() const override { return nullptr; }
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& /*options*/) override { return nullptr; }
    bool InstantiateNextStateImmediately() const override { return true; }
    ElementState GetState() const final { return _state; }

protected:
    int _uid = 0;
    std::weak_ptr<Tidewell::Game::Slot> _slot;
    ElementDirection _direction = ElementDirection::None;
    ElementState _state = ElementState::Idle;
    bool _brakingNow = false;
};

}  // namespace Tidewell::Game
