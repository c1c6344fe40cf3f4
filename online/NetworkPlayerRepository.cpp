/*
 * Loads and saves the player profile in two places, the preference store through the base class
 * and the backend through Server. A load asks the backend first, then reads the device's copy and
 * compares timestamps; if the backend gives no usable record, the load fails without reading the
 * device's copy. A save succeeds or fails with the device write alone, while publishing runs on in
 * the background. Both routines belong to the repository's own routine host.
 */
#include "online/NetworkPlayerRepository.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/Player/Player.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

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
    // A value with no enumerator ends up here and is shown as its number.
    return std::to_string(static_cast<int>(status));
}

}  // namespace

NetworkPlayerRepository::NetworkPlayerRepository(const ApplicationSettings& settings, const OnlineSettings& online,
                                                 IRealTime& realTime, MobileServices::Server& server,
                                                 Engine::PreferenceStore& preferences, const Engine::Device& device)
    : PreferencesPlayerRepository(settings, online, realTime, server, preferences, device), _clock(realTime),
      _backend(server) {}

Engine::Task<PreferencesPlayerRepository::LoadedUserState> NetworkPlayerRepository::LoadUserStateAsync(Player& player) {
    auto done = std::make_shared<Engine::TaskCompletionSource<LoadedUserState>>();
    _calls.StartRoutine(Fetch(player, done));
    return done->GetTask();
}

// `player` is held by reference across the waits, so it must outlive the load.
Engine::Routine NetworkPlayerRepository::Fetch(Player& player,
                                               std::shared_ptr<Engine::TaskCompletionSource<LoadedUserState>> done) {
    try {
        const auto reply = co_await _backend.LoadUserDataAsync<Json::Value>();
        if (!reply || reply->Status != MobileServices::ServerResponseStatus::Success || !reply->Data)
            throw std::runtime_error("Unable to load server user data. " + (reply ? StatusName(reply->Status) : ""));
        if (reply->Time > 0) _clock.SetNetworkTime(static_cast<int>(reply->Time));
        // The backend's copy reads whole or fails the load, as a reply that does not parse does. It is read on a
        // player of its own first, to be weighed against the device's copy.
        const Json::Value& copy = reply->Data->Data;
        // A copy that fails halfway spoils this temporary only and leaves `player` as it was.
        Player backend(player.Settings(), _clock);
        if (auto read = ReadBackendCopy(copy, backend); !read) {
            Engine::Log::Error("Unable to parse server response: {0}", read.Error());
            throw std::runtime_error("Unable to load server user data. ");
        }
        // The backend's id is reported whichever state wins.
        const LoadedUserState result{reply->Data->ApiUid, true};
        // The qualified call skips virtual dispatch; a plain one would come back to this class and
        // start another fetch.
        const auto local = co_await PreferencesPlayerRepository::LoadUserStateAsync(player);
        if (local.Stored) {
            Engine::Log::Info("Local user data is available");
            // Only a strictly older backend copy loses: at 100 against 101 the device's state
            // stays, at 100 against 100 the backend's replaces it.
            if (backend.Timestamp < player.Timestamp) {
                Engine::Log::Info("Prefer local user data");
                done->SetResult(result);
                co_return;
            }
            Engine::Log::Info("Prefer server user data");
        }
        (void)ReadBackendCopy(copy, player);
        done->SetResult(result);
    } catch (...) {
        // Passes the failure to the task, which would otherwise never complete.
        done->SetException(std::current_exception());
    }
}

Json::Result NetworkPlayerRepository::ReadBackendCopy(const Json::Value& copy, Player& player) {
    ClearUserState(player);
    // Must be the naming ToBody writes with, or published members would not be found again.
    Json::Reader reader(copy, MobileServices::Server::Naming);
    Json::Decode(reader, player);
    return reader.TakeResult();
}

Engine::Task<void> NetworkPlayerRepository::SaveUserStateAsync(const Player& player) {
    auto saved = PreferencesPlayerRepository::SaveUserStateAsync(player);
    if (saved.IsFaulted()) return saved;
    // The body is built before the routine starts, so later changes to the player do not reach
    // this request.
    _calls.StartRoutine(Publish(MobileServices::Server::ToBody(player)));
    return saved;
}

Engine::Routine NetworkPlayerRepository::Publish(Json::Value state) {
    const auto reply = co_await _backend.PublishUserStateAsync(state);
    if (!reply || reply->Status != MobileServices::ServerResponseStatus::Success)
        Engine::Log::Error("Unable to save user profile to server");
}

}  // namespace Tidewell
