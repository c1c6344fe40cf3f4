#pragma once
// Lets a repeated request through at most once per wait time of game time (scaled: it stands still while
// the game is paused, so a paused game lets nothing more through). The first request passes once the game
// has run for longer than the wait time.
//     TimeLock _refresh{3};
//     if (_refresh.Signal()) RequestTable();
// Needs a running engine (its clock).
namespace Tidewell {

class TimeLock {
public:
    explicit TimeLock(float waitTime) : _waitTime(waitTime) {}

    // True, and the time recorded, when more than the wait time has passed since the last accepted signal.
    bool Signal();

private:
    float _lastTime = 0;
    float _waitTime;
};

}  // namespace Tidewell
