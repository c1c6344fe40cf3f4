#include "online/RealTime.h"

#include <chrono>
#include <exception>

#include "online/OnlineSettings.h"
#include "online/ServerTimeText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Tidewell {

RealTime::RealTime(Engine::PreferenceStore& preferences, Net::HttpClient& http, const OnlineSettings& settings)
    : _preferences(preferences), _http(http), _dateTimeServerUrl(settings.DateTimeServerURL) {}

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
    _networkTimeDelta = _preferences.GetInt(PreferencesKey, 0);
    Sync();
}

void RealTime::Tick() {
    _deltaTimeAccum += Engine::Time::DeltaTime();
    if (_deltaTimeAccum > SaveInterval) {
        _deltaTimeAccum = 0.0f;
        Sync();
    }
}

void RealTime::Sync() { (void)SyncAsync(); }

Engine::Task<bool> RealTime::SyncAsync() {
    const std::uint64_t id = _nextId++;
    std::weak_ptr<int> alive = _alive;
    auto done = std::make_shared<Engine::TaskCompletionSource<bool>>();
    auto task = done->GetTask();
    // No total time-out: a slow service is simply overtaken by the next sync.
    auto request = _http.Get(_dateTimeServerUrl, Net::RequestOptions{}, [this, id, alive, done](Net::Response&& reply) {
        if (alive.expired()) return;
        try {
            if (!reply.Succeeded()) return Finish(id, false, *done);
            auto seconds = MobileServices::ParseServerTime(reply.Body);
            if (!seconds) {
                Engine::Log::Error("Unable to parse server time");
                return Finish(id, false, *done);
            }
            if (*seconds < 1) return Finish(id, false, *done);
            _timeSync = true;
            _networkTimeDelta = static_cast<int>(static_cast<std::uint32_t>(*seconds)) - LocalTime();
            _preferences.SetInt(PreferencesKey, _networkTimeDelta);
            Engine::Log::Info("Time is synchronized with the server");
            Finish(id, true, *done);
        } catch (const std::exception& e) {
            Engine::Log::Error("Time sync exception: {0}", e.what());
            Finish(id, false, *done);
        }
    });
    if (request.IsPending()) _inFlight.emplace_back(id, std::move(request));
    return task;
}

void RealTime::Finish(std::uint64_t id, bool result, Engine::TaskCompletionSource<bool>& done) {
    std::erase_if(_inFlight, [id](const auto& entry) { return entry.first == id; });
    done.TrySetResult(result);
}

}  // namespace Tidewell
