/*
 * Builds a timeline by checking each addition, choosing its start time and handing it to the
 * SequenceTween behind the handle. Append, Join and Insert share Place, which resolves the child
 * and nests it through the manager; intervals and callbacks go straight to the sequence. A dead
 * sequence ignores additions, while a started or nested one throws, so the layout is fixed before
 * playback.
 */
#include "platform/tween/Sequence.h"

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Tween {

namespace {

// The live sequence, or null; refuses building a started or nested one.
detail::SequenceTween* Building(detail::TweenBase* tween) {
    if (tween == nullptr) return nullptr;
    if (!tween->IsSequence()) throw std::logic_error("Not a sequence");
    auto* sequence = static_cast<detail::SequenceTween*>(tween);
    if (sequence->parent != nullptr) throw std::logic_error("A sequence inside another cannot change");
    if (sequence->moved || sequence->delayElapsed > 0) {
        throw std::logic_error("A sequence cannot change once it started");
    }
    return sequence;
}

// Negative, infinite and NaN times become 0, so a bad number cannot reach the timeline's length.
double AsTime(double time) { return std::isfinite(time) && time > 0 ? time : 0; }

}  // namespace

Sequence NewSequence() {
    TweenManager& manager = TweenManager::Require();
    return Sequence(manager.Add(std::make_unique<detail::SequenceTween>()));
}

Sequence& Sequence::Append(const Handle& tween) {
    Place(tween, At::End, 0);
    return *this;
}

Sequence& Sequence::Join(const Handle& tween) {
    Place(tween, At::LastStart, 0);
    return *this;
}

Sequence& Sequence::Insert(double time, const Handle& tween) {
    Place(tween, At::Time, AsTime(time));
    return *this;
}

void Sequence::Place(const Handle& tween, At at, double time) {
    detail::SequenceTween* sequence = Building(Live());
    if (sequence == nullptr) return;
    TweenManager& manager = TweenManager::Require();
    detail::TweenBase* child = manager.Resolve(tween);
    if (child == nullptr) {
        Engine::Log::Warning("A tween that is no longer alive was not added to a sequence");
        return;
    }
    if (child == sequence) throw std::logic_error("A sequence cannot contain itself");
    if (child->parent != nullptr) throw std::logic_error("A tween can be in one sequence only");
    if (child->moved || child->delayElapsed > 0) throw std::logic_error("A tween that started cannot join a sequence");
    // Its length has no end, so nothing could be appended after it.
    if (child->Infinite()) throw std::logic_error("A tween that loops for ever cannot join a sequence");
    // With a duration of 0.5 and the last item placed at 0.2, Append starts at 0.5, Join at 0.2,
    // and Insert at its own time whatever is there.
    const double start = at == At::End ? sequence->duration : (at == At::LastStart ? sequence->LastStart() : time);
    // Goes through the manager rather than calling Add directly, because the child must also leave
    // the manager's list of top-level tweens.
    manager.Adopt(*sequence, *child, start);
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (detail::SequenceTween* sequence = Building(Live())) sequence->AddInterval(AsTime(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::SequenceTween* sequence = Building(Live())) {
        sequence->AddCallback(std::move(callback), sequence->duration);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    if (detail::SequenceTween* sequence = Building(Live())) sequence->AddCallback(std::move(callback), AsTime(time));
    return *this;
}

}  // namespace Tween
