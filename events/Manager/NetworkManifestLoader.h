#pragma once
// The manifest from the backend ("events/fetch"), kept in "events_manifest.json" in the data folder for the runs
// in which the backend cannot be reached. Without a configured backend the cache alone is read.
#include <filesystem>
#include <optional>

#include "events/Manager/IEventsManifestLoader.h"
#include "online/Server.h"
#include "platform/engine/Folders.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class NetworkManifestLoader final : public IEventsManifestLoader {
public:
    static constexpr const char* CacheFileName = "events_manifest.json";

    INJECT(NetworkManifestLoader(MobileServices::Server& server, Engine::Folders& folders));

    Engine::Task<std::optional<EventsManifest>> Load() override;

    std::filesystem::path GetManifestCacheFilePath() const;
    void CacheEventsManifest(const EventsManifest& manifest) const;
    std::optional<EventsManifest> LoadEventsManifestFromCache() const;

private:
    static std::optional<EventsManifest> FromReply(
        const std::optional<MobileServices::GameEventsFetchResponse<Json::Value>>& reply);
    Engine::Routine Fetch(Engine::TaskCompletionSource<std::optional<EventsManifest>> done);

    MobileServices::Server& _server;
    Engine::Folders& _folders;
    Engine::RoutineHost _loads;
};

}  // namespace Tidewell::Events
