#pragma once
// The game clock: whole seconds since 1970-01-01 UTC, the device clock corrected by the difference to the
// time service and by a developer offset.
#include "platform/engine/Task.h"

namespace Tidewell {

class IRealTime {
public:
    virtual ~IRealTime() = default;

    // Developer shift in seconds; never stored.
    virtual int Offset() const = 0;
    virtual void SetOffset(int seconds) = 0;
    // True once a sync with the time service succeeded in this run.
    virtual bool TimeSync() const = 0;
    virtual void SetTimeSync(bool value) = 0;

    // The device's UTC time in seconds.
    virtual int LocalTime() const = 0;
    // LocalTime() + the stored difference + Offset().
    virtual int Now() const = 0;
    // Takes a server time (a backend reply's) as the new reference; TimeSync is not changed.
    virtual void SetNetworkTime(int time) = 0;
    // Starts a sync and does not wait for it.
    virtual void Sync() = 0;
    // One sync; completes on the main thread with true on success.
    virtual Engine::Task<bool> SyncAsync() = 0;
};

}  // namespace Tidewell
