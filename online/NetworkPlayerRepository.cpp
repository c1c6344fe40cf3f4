#include "online/NetworkPlayerRepository.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/Log.h"

namespace Tidewell {
namespace {

std::string StatusName(MobileServices::ServerResponseStatus status) {
    using enum MobileServices::ServerResponseStatus;
    switch (status) {
        case Success:
            return "Success";
        case InvalidToken:
            return "InvalidToken";
        case InvalidSignature:
            return "InvalidSignature";
        case InvalidBody:
            return "InvalidBody";
        case Forbidden:
            return "Forbidden";
        case NotFound:
            return "NotFound";
        case ServerError:
            return "ServerError";
        case InvalidParams:
            return "InvalidParams";
        case InvalidIAP:
            return "InvalidIAP";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace

NetworkPlayerRepository::NetworkPlayerRepository(const ApplicationSettings& settings, const OnlineSettings& online,
                                                 IRealTime& realTime, MobileServices::Server& server,
                                                 Engine::PreferenceStore& preferences, const Engine::Device& device)
    : PreferencesPlayerRepository(settings, online, realTime, server, preferences, device), _clock(realTime),
      _backend(server) {}

Engine::Task<PreferencesPlayerRepository::LoadedUserState> NetworkPlayerRepository::LoadUserStateAsync() {
    auto done = std::make_shared<Engine::TaskCompletionSource<LoadedUserState>>();
    _calls.StartRoutine(Fetch(done));
    return done->GetTask();
}

Engine::Routine NetworkPlayerRepository::Fetch(std::shared_ptr<Engine::TaskCompletionSource<LoadedUserState>> done) {
    try {
        const auto reply = co_await _backend.LoadUserDataAsync<UserState>();
        if (!reply || reply->Status != MobileServices::ServerResponseStatus::Success || !reply->Data)
            throw std::runtime_error("Unable to load server user data. " + (reply ? StatusName(reply->Status) : ""));
        if (reply->Time > 0) _clock.SetNetworkTime(static_cast<int>(reply->Time));
        LoadedUserState result{reply->Data->ApiUid, reply->Data->Data};
        const auto local = co_await PreferencesPlayerRepository::LoadUserStateAsync();
        if (local.State) {
            Engine::Log::Info("Local user data is available");
            if (result.State->Timestamp < local.State->Timestamp) {
                Engine::Log::Info("Prefer local user data");
                result.State = local.State;
            } else {
                Engine::Log::Info("Prefer server user data");
            }
        }
        done->SetResult(std::move(result));
    } catch (...) {
        done->SetException(std::current_exception());
    }
}

Engine::Task<void> NetworkPlayerRepository::SaveUserStateAsync(const UserState& state) {
    auto saved = PreferencesPlayerRepository::SaveUserStateAsync(state);
    if (saved.IsFaulted()) return saved;
    _calls.StartRoutine(Publish(state));
    return saved;
}

Engine::Routine NetworkPlayerRepository::Publish(UserState state) {
    const auto reply = co_await _backend.PublishUserStateAsync(state);
    if (!reply || reply->Status != MobileServices::ServerResponseStatus::Success)
        Engine::Log::Error("Unable to save user profile to server");
}

}  // namespace Tidewell
