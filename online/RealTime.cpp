#include "online/RealTime.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>

#include "core/Settings/OnlineSettings.h"
#include "online/ServerTimeText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Tidewell {

namespace {

// Transport errors name ports and elapsed milliseconds; without the numbers the same failure reads the same.
std::string WithoutNumbers(const std::string& text) {
    std::string kind;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (kind.empty() || kind.back() != '#') kind.push_back('#');
        } else {
            kind.push_back(c);
        }
    }
    return kind;
}

}  // namespace

RealTime::RealTime(Engine::PreferenceStore& preferences, Net::HttpClient& http, const OnlineSettings& settings)
    : _preferences(preferences), _http(http), _dateTimeServerUrl(settings.DateTimeServerURL),
      _timeoutSeconds(settings.DateTimeServerTimeout) {}

int RealTime::LocalTime() const {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

int RealTime::Now() const { return LocalTime() + _networkTimeDelta + _offset; }

void RealTime::SetNetworkTime(int time) {
    _networkTimeDelta = time - LocalTime();
    _preferences.SetInt(PreferencesKey, _networkTimeDelta);
}

void RealTime::Initialize() {
    const int stored = _preferences.GetInt(PreferencesKey, 0);
    // A difference that puts the game's clock outside any date it could run on was never a good one.
    if (stored != 0 && !Usable(static_cast<std::int64_t>(LocalTime()) + stored)) {
        Engine::Log::Error("The stored {0} {1} is not used: it puts the game's clock outside {2}", PreferencesKey,
                           stored, UsableDates);
    } else {
        _networkTimeDelta = stored;
    }
    Sync();
}

bool RealTime::Usable(std::int64_t seconds) { return seconds >= EarliestTime && seconds <= LatestTime; }

void RealTime::Tick() {
    _deltaTimeAccum += Engine::Time::DeltaTime();
    if (_deltaTimeAccum > SaveInterval) {
        _deltaTimeAccum = 0.0f;
        Sync();
    }
}

void RealTime::Sync() { (void)SyncAsync(); }

Engine::Task<bool> RealTime::SyncAsync() {
    // A slow service is waited for rather than overtaken: a second request would only pile up connections.
    if (_pending) return _pending->GetTask();
    if (_dateTimeServerUrl.empty()) {
        // Not a failure: without a time service the stored difference stands.
        if (!_unconfiguredReported)
            Engine::Log::Info("The time service's address is not configured: the clock keeps its stored difference");
        _unconfiguredReported = true;
        return Engine::Task<bool>::FromResult(false);
    }
    _pending = std::make_shared<Engine::TaskCompletionSource<bool>>();
    auto task = _pending->GetTask();
    Net::RequestOptions options;
    options.TimeoutSeconds = _timeoutSeconds;
    options.ConnectTimeoutSeconds = _timeoutSeconds;
    try {
        _request = _http.Get(_dateTimeServerUrl, options, [this](Net::Response&& reply) {
            bool result = false;
            try {
                result = Apply(reply);
            } catch (const std::exception& e) {
                Engine::Log::Error("Time sync exception: {0}", e.what());
            }
            Finish(result);
        });
    } catch (const std::exception& e) {
        Engine::Log::Error("Time sync exception: {0}", e.what());
        Finish(false);
    }
    return task;
}

bool RealTime::Apply(const Net::Response& reply) {
    if (!reply.Error.empty()) {
        Report("transport " + WithoutNumbers(reply.Error), "Time sync failed: " + reply.Error);
        return false;
    }
    if (!reply.Succeeded()) {
        const std::string status = std::to_string(reply.Status);
        Report("status " + status, "Time sync failed: HTTP status " + status);
        return false;
    }
    auto seconds = MobileServices::ParseServerTime(reply.Body);
    if (!seconds) {
        Report("parse", "Unable to parse server time");
        return false;
    }
    if (*seconds < 1) return false;
    // Refused rather than cut to 32 bits: a wrapped time would move every stored time of the profile.
    const std::int64_t delta = *seconds - LocalTime();
    if (!Usable(*seconds) || delta < std::numeric_limits<int>::min() || delta > std::numeric_limits<int>::max()) {
        Report("range",
               Engine::Log::Format("Unable to use server time {0}: it lies outside {1}", *seconds, UsableDates));
        return false;
    }
    _timeSync = true;
    _networkTimeDelta = static_cast<int>(delta);
    _preferences.SetInt(PreferencesKey, _networkTimeDelta);
    _reported.clear();
    Engine::Log::Info("Time is synchronized with the server");
    return true;
}

void RealTime::Report(const std::string& kind, const std::string& message) {
    if (_reported.insert(kind).second) Engine::Log::Error("{0}", message);
}

void RealTime::Finish(bool result) {
    // The callback runs from the client's pump with the request already done; dropping the handle is safe.
    auto pending = std::move(_pending);
    _pending.reset();
    _request = Net::Request();
    if (pending) pending->TrySetResult(result);
}

}  // namespace Tidewell
