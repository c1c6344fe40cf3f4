#pragma once
// A game clock the profile tests set by hand: every profile rule reads time at the moment it is asked.
#include "core/Time/IRealTime.h"

namespace Tidewell::Testing {

class ProfileClock final : public IRealTime {
public:
    explicit ProfileClock(int now = 1'700'000'000) : _now(now) {}

    void Set(int now) { _now = now; }
    void Advance(int seconds) { _now += seconds; }

    int Offset() const override { return 0; }
    void SetOffset(int) override {}
    bool TimeSync() const override { return true; }
    void SetTimeSync(bool) override {}
    int LocalTime() const override { return _now; }
    int Now() const override { return _now; }
    void SetNetworkTime(int time) override { _now = time; }
    void Sync() override {}
    Engine::Task<bool> SyncAsync() override { return Engine::Task<bool>::FromResult(true); }

private:
    int _now;
};

}  // namespace Tidewell::Testing
