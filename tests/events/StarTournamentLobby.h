#pragma once
// The real lobby of a returning player on virtual time, whose own events manager builds one star tournament
// from the manifest kept from the last fetch; the backend client talks to the loopback stand-in, and the game
// clock is the server's, an hour into the tournament's playing stage. Restart() is the next run on the same
// data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Time/IRealTime.h"
#include "core/Windows/WindowSignals.h"
#include "events/IEventsManager.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/StarTournamentEvent.h"
#include "online/Server.h"
#include "platform/engine/Connection.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "tests/events/EventsBackend.h"
#include "tests/events/EventsFixture.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {

class StarTournamentLobby : public LobbyFixture {
protected:
    static constexpr int TournamentId = 401;
    static constexpr int Processing = Jan10 + 2 * Day;
    static constexpr int Rewarding = Jan10 + 3 * Day;
    static constexpr const char* Button = "/UI/RightStackButtonsView/Slot0/StarTournamentButtonView/Button";
    static constexpr const char* Windows = "/UI/WindowsManager/";
    static constexpr const char* Manifest = R"({"Events": [{"Id": 401, "Type": "star_tournament",
        "StartTime": "2027-01-10T00:00:00Z", "ProcessingTime": "2027-01-12T00:00:00Z",
        "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"}]})";

    // Starts the program at `time` on the server's clock; the tournament is looked up once the lobby shows.
    void Enter(int time = Jan10 + 3600) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, Manifest));
        backend.Reply(EventsBackend::Publish, R"({"status": 0, "time": 1799560800, "data": {"api_uid": "me",
            "event_id": 401, "group": 1, "group_num": 3, "result": 0, "name": "Me", "avatar": ""}})");
        backend.Reply(EventsBackend::Table, R"({"status": 0, "time": 1799560800, "data": []})");
        Start([this, time](Inject::Container& project) {
            player->Id = "me";
            project.Resolve<MobileServices::Server>()->Configure(backend.Url(), std::string(256, '0'));
            project.Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            clock = project.Resolve<IRealTime>().get();
            clock->SetNetworkTime(time);
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        // Built at start-up on the device's clock, the tournament starts at the first check on the server's.
        manager->ActualizeEvents();
        for (int i = 0; i < 500 && !ButtonShown(); ++i) Frame();
        tournament = manager->GetEvent<Events::StarTournamentEvent>();
        Listen();
    }
    void Restart(int time) {
        pushes.clear();
        Stop();
        Enter(time);
    }
    void Listen() {
        _records.Clear();
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>&) { pushes.push_back(type); }, 100));
    }
    void TearDown() override {
        _records.Clear();
        LobbyFixture::TearDown();
    }

    void Frame() {
        app->GetRuntime().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    bool ButtonShown() {
        Engine::Node* button = Find(Button);
        return button != nullptr && button->ActiveInHierarchy();
    }
    Engine::Node* Window(const std::string& name) { return Find(Windows + name); }
    template <class W>
    W* WindowOf(const std::string& name) {
        Engine::Node* node = Window(name);
        return node != nullptr ? node->GetComponent<W>() : nullptr;
    }
    // A press and the frames the window needs to come up (or to go).
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        app->GetRuntime().RunFor(0.6);
    }
    void ClickButton() { Click(Button); }
    void MoveClockTo(int time) { clock->SetOffset(clock->Offset() + (time - clock->Now())); }
    std::string StoredEvent() {
        return app->Preferences().GetString(Events::LocalEventsRepository::GetKey(TournamentId));
    }

    EventsBackend backend;
    IRealTime* clock = nullptr;
    Events::IEventsManager* manager = nullptr;
    Events::StarTournamentEvent* tournament = nullptr;
    std::vector<WindowTypeKey> pushes;

private:
    Engine::ConnectionSet _records;
};

}  // namespace Tidewell::Testing
