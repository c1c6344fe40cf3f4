#pragma once
// Inside the tween layer: a timeline of tweens and callbacks, each placed at a start time. The
// sequence's own position is mapped to its loop and eased into a timeline time; every child then
// goes to (timeline time − its start − its delay), so whatever a frame's delta covers is handed out
// exactly, and the children never drift from the timeline. Children are visited in start order when
// the timeline moves forwards and in reverse when it moves back, so a later tween of the same value
// wins going forwards and an earlier one going back. A callback is a step of no length: it fires
// when the timeline reaches its time moving forwards.
#include "platform/tween/detail/TweenBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Tween::detail {

class SequenceTween final : public TweenBase {
public:
    SequenceTween() : TweenBase(Ease::Linear) {}

    // Places a child (not nested, not infinite) with its delay beginning at start.
    void Add(TweenBase& child, double start);
    void AddCallback(std::function<void()> callback, double time);
    void AddInterval(double seconds);
    double LastStart() const { return _lastStart; }
    const std::vector<TweenBase*>& Children() const { return _children; }

    bool IsSequence() const override { return true; }

protected:
    bool Render(bool forward, bool silent) override;

private:
    struct Entry {
        TweenBase* tween;
        double start;
    };

    void Place(TweenBase& child, double start);
    // A time within the current loop, in play order, to the timeline.
    // Each returns false once a callback changed the sequence (version: its move version before).
    bool PlaceInLoop(double local, bool forward, bool silent, std::uint32_t version);
    bool MoveTimeline(double time, bool forward, bool silent, std::uint32_t version);
    bool Visit(const Entry& entry, double time, bool forward, bool silent, std::uint32_t version);

    std::vector<Entry> _entries;  // by start plus delay, then in the order added
    std::vector<TweenBase*> _children;
    std::vector<std::unique_ptr<TweenBase>> _callbacks;
    double _lastStart = 0;
    std::int64_t _loop = 0;
    double _time = 0;  // where the children were last sent
};

}  // namespace Tween::detail
