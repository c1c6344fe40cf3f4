/*
 * Loads the manifest from the server and falls back to the cached file. Load starts the Fetch
 * routine and hands back a task that Fetch completes on both of its paths. A usable reply replaces
 * the cache before it is delivered; any other outcome delivers what the cache holds, possibly
 * none.
 */
#include "events/Manager/NetworkManifestLoader.h"

#include <exception>
#include <utility>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/json/Value.h"

namespace Tidewell::Events {

NetworkManifestLoader::NetworkManifestLoader(MobileServices::Server& server, Engine::Folders& folders)
    : _server(server), _folders(folders) {}

std::filesystem::path NetworkManifestLoader::GetManifestCacheFilePath() const {
    return _folders.Data() / CacheFileName;
}

Engine::Task<std::optional<EventsManifest>> NetworkManifestLoader::Load() {
    Engine::TaskCompletionSource<std::optional<EventsManifest>> done;
    // The task must be taken before the next line moves the completion source into the routine.
    auto task = done.GetTask();
    _loads.StartRoutine(Fetch(std::move(done)));
    return task;
}

Engine::Routine NetworkManifestLoader::Fetch(Engine::TaskCompletionSource<std::optional<EventsManifest>> done) {
    std::optional<EventsManifest> manifest;
    if (!_server.ServerURL().empty()) {
        const auto reply = co_await _server.LoadGameEventsAsync<Json::Value>("release");
        manifest = FromReply(reply);
    }
    if (manifest) {
        // Caching comes first because the next line moves the manifest away.
        CacheEventsManifest(*manifest);
        done.TrySetResult(std::move(manifest));
    } else {
        done.TrySetResult(LoadEventsManifestFromCache());
    }
}

// A success without a list keeps the cache: a reply that lost its data must not wipe the events.
std::optional<EventsManifest> NetworkManifestLoader::FromReply(
    const std::optional<MobileServices::GameEventsFetchResponse<Json::Value>>& reply) {
    // No reply and a non-success status are treated alike: none is returned, which sends Fetch to
    // the cache.
    if (!reply || reply->Status != MobileServices::ServerResponseStatus::Success) return std::nullopt;
    if (!reply->Data) {
        Engine::Log::Error("The events manifest reply holds no list of events");
        return std::nullopt;
    }
    auto manifest = EventsManifest::FromBackend(Json::Value(*reply->Data));
    if (!manifest) Engine::Log::Error("The events manifest reply holds no list of events");
    return manifest;
}

// A failed write is only logged, whether reported or thrown, so the manifest just fetched is still
// delivered for this run.
void NetworkManifestLoader::CacheEventsManifest(const EventsManifest& manifest) const {
    try {
        const auto path = GetManifestCacheFilePath();
        if (auto written = Engine::Files::WriteAtomic(path, manifest.ToCacheText()); !written)
            Engine::Log::Error("Unable to cache events manifest: {0}", written.Error());
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to cache events manifest: {0}", e.what());
    }
}

std::optional<EventsManifest> NetworkManifestLoader::LoadEventsManifestFromCache() const {
    const auto path = GetManifestCacheFilePath();
    // A missing file is an ordinary case, such as a first run without a connection, and gives none
    // without logging an error.
    if (!Engine::Files::FileExists(path)) return std::nullopt;
    auto text = Engine::Files::ReadText(path);
    if (!text) {
        Engine::Log::Error("Unable load cached events manifest: {0}", text.Error());
        return std::nullopt;
    }
    std::string error;
    auto manifest = EventsManifest::FromCacheText(text.Value(), error);
    if (!manifest) Engine::Log::Error("Unable load cached events manifest: {0}", error);
    return manifest;
}

}  // namespace Tidewell::Events
