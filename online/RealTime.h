#pragma once
// The server-corrected clock. On start it reads the stored difference and syncs; every 60 s of scaled
// game time it syncs again (never while the game stands at time scale 0). One sync at most is in flight:
// a sync asked meanwhile shares its result. Each kind of failure is logged once until a sync succeeds.
// A server time outside the dates the game can run on (UsableDates) is refused, and so is a stored difference
// that puts the clock there; without a time service's address nothing is sent, and that is said once.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/Settings/OnlineSettings.h"
#include "core/Time/IRealTime.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"
#include "platform/net/HttpClient.h"

namespace Tidewell {

class RealTime final : public IRealTime, public Inject::IInitializable, public Inject::ITickable {
public:
    static constexpr float SaveInterval = 60.0f;
    static constexpr const char* PreferencesKey = "network_time_delta";
    // Game times are whole seconds in 32 bits: from long before this game to the last second they hold.
    static constexpr std::int64_t EarliestTime = 946684800;  // 2000-01-01T00:00:00Z
    static constexpr std::int64_t LatestTime = 2147483647;   // 2038-01-19T03:14:07Z
    static constexpr const char* UsableDates = "2000-01-01T00:00:00Z..2038-01-19T03:14:07Z";

    INJECT(RealTime(Engine::PreferenceStore& preferences, Net::HttpClient& http, const OnlineSettings& settings));

    int Offset() const override { return _offset; }
    void SetOffset(int seconds) override { _offset = seconds; }
    bool TimeSync() const override { return _timeSync; }
    void SetTimeSync(bool value) override { _timeSync = value; }

    int LocalTime() const override;
    int Now() const override;
    void SetNetworkTime(int time) override;
    void Sync() override;
    Engine::Task<bool> SyncAsync() override;

    void Initialize() override;
    void Tick() override;

    std::size_t SyncsInFlight() const { return _pending ? 1 : 0; }

private:
    static bool Usable(std::int64_t seconds);
    bool Apply(const Net::Response& reply);
    void Report(const std::string& kind, const std::string& message);
    void Finish(bool result);

    Engine::PreferenceStore& _preferences;
    Net::HttpClient& _http;
    std::string _dateTimeServerUrl;
    double _timeoutSeconds;
    int _offset = 0;
    bool _timeSync = false;
    int _networkTimeDelta = 0;
    float _deltaTimeAccum = 0.0f;
    // The sync in flight; the request dies with the clock, so no reply reaches a destroyed one.
    Net::Request _request;
    std::shared_ptr<Engine::TaskCompletionSource<bool>> _pending;
    // Failures already logged since the last success.
    std::set<std::string> _reported;
    bool _unconfiguredReported = false;
};

}  // namespace Tidewell
