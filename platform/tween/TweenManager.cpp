/*
 * Owns the tweens in reusable slots and moves the top-level ones once per frame. A handle carries
 * slot, generation and manager serial, and Resolve turns it back into a tween only while all three
 * still match. Callbacks can run in the middle of a move, so killing merely marks a tween and
 * queues its slot; Sweep frees it outside a step. Code that moves a tween compares controlVersion
 * before and after, to notice that a callback took control of it.
 */
#include "platform/tween/TweenManager.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/detail/SequenceTween.h"
#include "platform/tween/detail/TweenBase.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Tween {

namespace detail {

// Steps the current manager in the update phase.
class TweenStepper final : public Engine::Component {
public:
    explicit TweenStepper(TweenManager& manager) : _manager(&manager) {}
    void Detach() { _manager = nullptr; }

protected:
    void Update() override {
        // Null once the manager is gone, so an Update that still arrives does nothing.
        if (_manager != nullptr) _manager->Step(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    }

private:
    TweenManager* _manager;
};

}  // namespace detail

namespace {

TweenManager* current = nullptr;
// Outlives any one manager, so a handle made by an earlier manager does not resolve in a later
// one, even with equal slot and generation.
std::uint32_t lastSerial = 0;

}  // namespace

TweenManager::TweenManager(Engine::Runtime& runtime) {
    if (current != nullptr) throw std::logic_error("A tween manager already exists");
    _serial = ++lastSerial;
    // Skips 0 when the counter wraps round.
    if (_serial == 0) _serial = ++lastSerial;
    Engine::Node& node = runtime.Scenes().PersistentScene().CreateNode("TweenManager");
    _stepper = node.AddComponent<detail::TweenStepper>(*this);
    // Set last: if creating the node or the stepper throws, no half-built manager is left as
    // current.
    current = this;
}

TweenManager::~TweenManager() {
    if (detail::TweenStepper* stepper = _stepper.Get()) {
        stepper->Detach();
        Engine::Destroy(stepper->GetNode());
    }
    if (current == this) current = nullptr;
}

TweenManager* TweenManager::Current() { return current; }

TweenManager& TweenManager::Require() {
    if (current == nullptr) throw std::logic_error("No tween manager is running");
    return *current;
}

Handle TweenManager::Add(std::unique_ptr<detail::TweenBase> tween) {
    std::uint32_t slot = 0;
    // A reused slot had its generation raised when its former tween was killed, so old handles to
    // it stay inert.
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    tween->slot = slot;
    tween->playing = true;
    _slots[slot].tween = std::move(tween);
    _active.push_back(slot);
    return Handle(slot, _slots[slot].generation, _serial);
}

detail::TweenBase* TweenManager::Resolve(const Handle& handle) {
    if (handle._manager != _serial || handle._slot >= _slots.size()) return nullptr;
    Slot& slot = _slots[handle._slot];
    if (slot.generation != handle._generation || !slot.tween || slot.tween->killed) return nullptr;
    detail::TweenBase& tween = *slot.tween;
    // A tween whose target died is dropped on lookup, without waiting for the next step. One
    // inside a sequence is left in place, since its sequence still holds it.
    if (!tween.TargetAlive()) {
        if (tween.parent == nullptr) KillNow(tween, false);
        return nullptr;
    }
    return &tween;
}

Handle TweenManager::HandleOf(const detail::TweenBase& tween) const {
    if (tween.slot == detail::NoSlot || tween.killed) return Handle();
    return Handle(tween.slot, _slots[tween.slot].generation, _serial);
}

void TweenManager::Step(double scaledDelta, double unscaledDelta) {
    if (_stepping) throw std::logic_error("TweenManager::Step called inside a step");
    // Clears what was killed since the last step; it must come before _stepping is set, which
    // turns Sweep off.
    Sweep();
    _stepping = true;
    struct StepEnd {
        TweenManager& manager;
        ~StepEnd() {
            // Cleared before Sweep, which would otherwise return at once. Being in a destructor,
            // both also happen when the step is left by an exception.
            manager._stepping = false;
            manager.Sweep();
        }
    } stepEnd{*this};

    // Taken once: tweens added by callbacks land past this count and wait for the next step. The
    // list cannot shrink meanwhile, as Sweep does nothing during a step.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The pointer stays good even if a callback adds tweens and _slots reallocates, because
        // the slot owns the tween by unique_ptr.
        detail::TweenBase* tween = _slots[_active[i]].tween.get();
        if (tween == nullptr || tween->killed || tween->parent != nullptr) continue;
        if (!tween->TargetAlive()) {
            KillNow(*tween, false);
            continue;
        }
        if (!tween->playing) continue;
        const double delta = (tween->clock == Clock::Scaled ? scaledDelta : unscaledDelta) * tween->timeScale;
        // Written this way round so that NaN is skipped along with zero and negative deltas.
        if (!(delta > 0)) continue;
        try {
            Advance(*tween, delta);
        } catch (const std::exception& failure) {
            Engine::Log::Error("A tween failed and was dropped: {0}", failure.what());
            KillNow(*tween, false);
        } catch (...) {
            Engine::Log::Error("A tween failed and was dropped");
            KillNow(*tween, false);
        }
    }
}

void TweenManager::Advance(detail::TweenBase& tween, double delta) {
    // The delay counts only when playing forwards. With a delay of 0.5, 0.4 of it elapsed and a
    // delta of 0.25, the remaining 0.1 is used up and the tween moves by 0.15.
    if (!tween.backwards && tween.delayElapsed < tween.delay) {
        const double left = tween.delay - tween.delayElapsed;
        if (delta < left) {
            tween.delayElapsed += delta;
            return;
        }
        tween.delayElapsed = tween.delay;
        delta -= left;
        // The delta ended exactly with the delay, so there is nothing to move by; a tween of zero
        // length goes on, as it can finish right away.
        if (delta <= 0 && tween.FullDuration() > 0) return;
    }
    const std::uint32_t control = tween.controlVersion;
    const bool forward = !tween.backwards;
    const double to = forward ? tween.position + delta : tween.position - delta;
    // A callback during the move may have paused, restarted or killed the tween; Settle would then
    // overwrite that choice.
    if (!tween.MoveTo(to, forward, false) || tween.killed || tween.controlVersion != control) return;
    Settle(tween, forward);
}

void TweenManager::Settle(detail::TweenBase& tween, bool forward) {
    if (forward && tween.endReached) {
        tween.playing = false;
        // Auto-kill applies at the end only: a tween played back to its start stops but stays
        // alive.
        if (tween.autoKill) KillNow(tween, true);
    } else if (!forward && tween.AtStart()) {
        tween.playing = false;
    }
}

void TweenManager::Adopt(detail::SequenceTween& sequence, detail::TweenBase& child, double start) {
    sequence.Add(child, start);
    // The next sweep takes the child out of _active. Its slot and generation stay, so handles to
    // it still resolve.
    _activeDirty = true;
}

void TweenManager::Play(detail::TweenBase& tween) {
    if (tween.parent != nullptr) return;
    ++tween.controlVersion;
    // Keeps the current direction; a tween already at the end it is heading for stays stopped.
    tween.playing = tween.backwards ? !tween.AtStart() : !tween.endReached;
}

void TweenManager::Pause(detail::TweenBase& tween) {
    if (tween.parent != nullptr) return;
    ++tween.controlVersion;
    tween.playing = false;
}

void TweenManager::PlayForward(detail::TweenBase& tween) {
    if (tween.parent != nullptr) return;
    ++tween.controlVersion;
    tween.backwards = false;
    tween.playing = !tween.endReached;
}

void TweenManager::PlayBackwards(detail::TweenBase& tween) {
    if (tween.parent != nullptr) return;
    ++tween.controlVersion;
    tween.backwards = true;
    tween.playing = !tween.AtStart();
}

void TweenManager::Restart(detail::TweenBase& tween) {
    if (tween.parent != nullptr) return;
    ++tween.moveVersion;
    ++tween.controlVersion;
    tween.MoveTo(0, false, true);
    // Moving runs user code, which may have killed the tween; setting playing afterwards would
    // revive its state.
    if (tween.killed) return;
    // The delay is waited out again after a restart.
    tween.delayElapsed = 0;
    tween.backwards = false;
    tween.playing = true;
}

void TweenManager::Rewind(detail::TweenBase& tween) {
    if (tween.parent != nullptr) return;
    ++tween.moveVersion;
    ++tween.controlVersion;
    // Read before the move, which would make it true; onRewind is called only if the tween had
    // left its start.
    const bool wasAtStart = tween.AtStart();
    tween.MoveTo(0, false, true);
    if (tween.killed) return;
    tween.delayElapsed = 0;
    tween.backwards = false;
    tween.playing = false;
    if (!wasAtStart && tween.onRewind) detail::Invoke(tween.onRewind);
}

void TweenManager::Complete(detail::TweenBase& tween) {
    // A tween that loops for ever has no end to jump to.
    if (tween.parent != nullptr || tween.Infinite()) return;
    ++tween.moveVersion;
    const std::uint32_t control = ++tween.controlVersion;
    // Counts the delay as waited out, so playing on later does not wait for it.
    tween.delayElapsed = tween.delay;
    tween.backwards = false;
    if (!tween.MoveTo(tween.FullDuration(), true, false) || tween.killed || tween.controlVersion != control) return;
    Settle(tween, true);
}

void TweenManager::Kill(detail::TweenBase& tween, bool complete) {
    if (tween.parent != nullptr) return;
    // With auto-kill on, completing already kills the tween, and KillNow then returns early, so
    // onKill runs once. An endless tween is killed where it stands.
    if (complete) Complete(tween);
    KillNow(tween, true);
}

void TweenManager::KillNow(detail::TweenBase& tween, bool notify) {
    if (tween.killed) return;
    // Marked before anything else, so a kill from inside onKill ends at the check above.
    tween.killed = true;
    tween.playing = false;
    ++tween.moveVersion;
    ++tween.controlVersion;
    if (tween.slot != detail::NoSlot) {
        // A handle holding generation 1 stops resolving as soon as this becomes 2, though the
        // tween itself is freed later by Sweep.
        ++_slots[tween.slot].generation;
        _pendingFree.push_back(tween.slot);
    }
    if (tween.parent == nullptr) _activeDirty = true;
    if (tween.IsSequence()) {
        for (detail::TweenBase* child : static_cast<detail::SequenceTween&>(tween).Children()) {
            // Children go with their sequence, but their own onKill is not called.
            KillNow(*child, false);
        }
    }
    // Last, so the callback sees the tween and its children already dead.
    if (notify && tween.onKill) detail::Invoke(tween.onKill);
}

std::size_t TweenManager::KillTweensOf(const Engine::Referable& target, bool complete) {
    const Engine::detail::Life* life = target.LifeToken().get();
    // Gathered first, because callbacks run by Kill may create tweens and grow _active during the
    // walk.
    std::vector<Handle> matches;
    for (std::uint32_t slot : _active) {
        const detail::TweenBase* tween = _slots[slot].tween.get();
        if (tween != nullptr && !tween->killed && tween->parent == nullptr && tween->target.get() == life) {
            matches.push_back(HandleOf(*tween));
        }
    }
    // Each by handle: a callback of one may already have killed the next.
    std::size_t killed = 0;
    for (const Handle& handle : matches) {
        if (detail::TweenBase* tween = Resolve(handle)) {
            Kill(*tween, complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (std::uint32_t slot : _active) {
        const detail::TweenBase* tween = _slots[slot].tween.get();
        // The filter is needed because killed and adopted tweens stay in _active until the next
        // sweep.
        if (tween != nullptr && !tween->killed && tween->parent == nullptr) ++count;
    }
    return count;
}

void TweenManager::Sweep() {
    if (_stepping) return;
    // Must come before slots are freed: a reused slot still listed here would appear twice and its
    // new tween be stepped twice per frame.
    if (_activeDirty) {
        _activeDirty = false;
        std::erase_if(_active, [this](std::uint32_t slot) {
            const detail::TweenBase* tween = _slots[slot].tween.get();
            return tween == nullptr || tween->killed || tween->parent != nullptr;
        });
    }
    // Freed after the list was cleaned; a destructor that kills or makes tweens only adds to the next sweep.
    std::vector<std::uint32_t> freeing;
    freeing.swap(_pendingFree);
    for (std::uint32_t slot : freeing) {
        // Moved out first, so the slot is already empty when the destructor runs; it is offered
        // for reuse only afterwards, so a tween made by that destructor cannot take it.
        std::unique_ptr<detail::TweenBase> dying = std::move(_slots[slot].tween);
        dying.reset();
        _freeSlots.push_back(slot);
    }
}

std::size_t KillTweensOf(const Engine::Referable& target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace Tween
