/*
 * Tests which events the manager builds from the manifest, which of them it runs, and what it
 * stores about them. A typical test sets a manifest reply and perhaps a stored state or a clock
 * time, calls Start, and compares event ids and log counts. Calling Start again plays the next
 * launch on the same folder, which is how the manifest cache and the stored states are checked.
 * Two events of one type, 101 and 102, with overlapping windows show that one event per type runs
 * at a time. The last test works with the backend's state repository directly, beside the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/Kinds/UnlimitedMadnessEvent.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/Manager/ServerEventsRepository.h"
#include "platform/engine/Files.h"
#include "tests/events/EventsFixture.h"

namespace Tidewell::Testing {
namespace {

// The fixture does not start a run by itself: each test first prepares replies, states and clock,
// then calls Start. GoogleTest builds a new object for each test, so each begins with its own
// folder.
class EventsManagerTest : public testing::Test, public EventsFixture {};

// One record of the backend's manifest in an envelope.
std::string ManifestOf(const std::string& records) {
    // The records are pasted in as raw JSON, with commas between them if there are several. The
    // envelope's time is the same instant as Jan10.
    return R"({"status": 0, "time": 1799539200, "data": [)" + records + "]}";
}

TEST_F(EventsManagerTest, ManifestBuildsEventsByTypeKeyAndLeavesBadRecordsOut) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    Start();
    EXPECT_EQ(AllIds(), (std::vector<int>{101, 102}));
    // 102 starts a day later, so it is known to the manager but does not run yet.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{101}));
    EXPECT_EQ(log.Count("Unable to create event: No event kind is registered for the type key \"treasure_hunt\""), 1);
    // Each unreadable record is logged and skipped by itself, without stopping the ones that can
    // be read.
    EXPECT_EQ(log.Count("Unable to read event record"), 7);
    EXPECT_EQ(log.Count("Game event has been activated: unlimited_madness"), 1);

    auto* madness = manager->GetEvent<Events::UnlimitedMadnessEvent>();
    ASSERT_NE(madness, nullptr);
    EXPECT_EQ(madness->Id(), 101);
    EXPECT_EQ(madness->EventData().ResourceType, 2);
    EXPECT_EQ(madness->EventData().Levels, (std::vector<int>{3, 4}));
    EXPECT_EQ(madness->ProcessingTime(), 0);
    // The second record's start was given at +02:00: the same instant in UTC.
    EXPECT_EQ(manager->GetAllEvents()[1]->StartTime(), Jan10 + Day);
    // The clock stands at the start of 101's window, which is two days long.
    EXPECT_EQ(manager->GetEventTimeRemaining(*madness).count(), 2 * Day);
    // The state is stored as soon as the event is activated, without waiting for the run to end.
    EXPECT_EQ(Stored("game_event_101"), R"({"was_started":true,"was_finished":false,"Runned":false})");
}

TEST_F(EventsManagerTest, OfflineRunReadsTheLastManifestFromTheCache) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    Start();
    const auto cache = folder.Path() / Events::NetworkManifestLoader::CacheFileName;
    ASSERT_TRUE(Engine::Files::FileExists(cache));

    // The backend now fails, so the second run has just the file written by the first one to go
    // by.
    backend.Reply(EventsBackend::Manifest, "", 500);
    Start();
    EXPECT_EQ(AllIds(), (std::vector<int>{101, 102}));
    // The start time, first given with an offset, has to come back from the cache as the same
    // instant.
    EXPECT_EQ(manager->GetAllEvents()[1]->StartTime(), Jan10 + Day);

    // A refusal (another status) also falls back to the cache and leaves it as it was.
    backend.ReplyFixture(EventsBackend::Manifest, "manifest_refused.json");
    Start();
    EXPECT_EQ(AllIds(), (std::vector<int>{101, 102}));
}

TEST_F(EventsManagerTest, SuccessfulEmptyManifestReplacesTheCache) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    Start();
    backend.ReplyFixture(EventsBackend::Manifest, "manifest_empty.json");
    // An empty list with a success status is an answer, not a failure, so it overwrites the two
    // cached events.
    Start();
    EXPECT_TRUE(AllIds().empty());
    // The third run has no backend. Had the old cache survived, 101 and 102 would come back here.
    Start("1.4.2", false);
    EXPECT_TRUE(AllIds().empty());
    // A cached empty manifest still counts as a manifest, so nothing is reported as failed.
    EXPECT_EQ(log.Count("Unable to load events manifest"), 0);
}

TEST_F(EventsManagerTest, NoBackendAndNoCacheRunsWithoutEvents) {
    Start("1.4.2", false);
    EXPECT_TRUE(AllIds().empty());
    // Without a configured server the loader does not even try to send a request.
    EXPECT_EQ(backend.RequestCount(), 0u);
    EXPECT_EQ(log.Count("Unable to load events manifest"), 1);
    EXPECT_EQ(manager->GetEvent<Events::UnlimitedMadnessEvent>(), nullptr);
}

TEST_F(EventsManagerTest, UnreadableCacheIsLoggedAndTreatedAsNone) {
    // Written before the first run, so the broken text is what the loader finds as its cache.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder.Path() / Events::NetworkManifestLoader::CacheFileName, "{oops"));
    Start("1.4.2", false);
    EXPECT_TRUE(AllIds().empty());
    EXPECT_EQ(log.Count("Unable load cached events manifest: "), 1);
}

TEST_F(EventsManagerTest, StoredStateIsAppliedOverTheDefaults) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    clock->Set(Jan10 + Day + 10);  // both windows open
    // The state also holds a key that the event does not know, which must not keep it from
    // loading.
    Store("game_event_101", R"({"was_started":true,"was_finished":true,"Runned":true,"old_key":5})");
    // Here a number stands where a flag belongs and the other keys are absent; Runned then keeps
    // its default of false.
    Store("game_event_102", R"({"was_started":1})");
    Start();
    // The finished one never comes back; the other type-mate takes its place.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{102}));
    const auto events = manager->GetAllEvents();
    // Finished events stay in the full list, in manifest order, so index 0 is still 101.
    EXPECT_TRUE(events[0]->WasFinished());
    EXPECT_TRUE(dynamic_cast<Events::UnlimitedMadnessEvent&>(*events[0]).Runned());
    EXPECT_FALSE(dynamic_cast<Events::UnlimitedMadnessEvent&>(*events[1]).Runned());
}

TEST_F(EventsManagerTest, UnreadableStateLeavesThatEventOutAndItsTextAsItWas) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    Store("game_event_101", "not json");
    // An empty object is readable and leaves every default in place, so 102 loads while 101 does
    // not.
    Store("game_event_102", "{}");
    Start();
    EXPECT_EQ(AllIds(), (std::vector<int>{102}));
    EXPECT_EQ(log.Count("Unable load event: "), 1);
    // The text that could not be read must not be overwritten with a default state.
    EXPECT_EQ(Stored("game_event_101"), "not json");
    // A text where a flag belongs reads as false: the event is kept.
    Stop();
    Store("game_event_101", R"({"was_started":false,"was_finished":false,"Runned":"yes"})");
    Start();
    EXPECT_EQ(AllIds(), (std::vector<int>{101, 102}));
}

TEST_F(EventsManagerTest, EventsStartAndEndAsTheServerClockMoves) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    std::vector<std::string> notices;
    Start();
    // Collects each change in order, so the tests below can check both which event changed and
    // that nothing else was reported.
    auto connection = manager->EventStateChanged.Add([&](const std::shared_ptr<Events::IGameEvent>& event) {
        notices.push_back(std::to_string(event->Id()) + (event->Active() ? " on" : " off"));
    });
    EXPECT_EQ(ActiveIds(), (std::vector<int>{101}));

    // 102's window opens while 101 runs: one event per type.
    clock->Set(Jan10 + Day + 60);
    // A full check is forced here, and 102 still has to wait although its window is open.
    manager->ActualizeEvents();
    EXPECT_EQ(ActiveIds(), (std::vector<int>{101}));

    // 101's end passes: the next check (about a second of frames) ends it; new events wait for a full check.
    clock->Set(Jan10 + 2 * Day + 1);
    // Just over a second of frames passes the frequent check, which ends events that are over but
    // does not start others.
    RunSeconds(1.2);
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(notices, (std::vector<std::string>{"101 off"}));
    // The finish is stored when it happens, so the next run can tell that 101 is over.
    EXPECT_EQ(Stored("game_event_101"), R"({"was_started":true,"was_finished":true,"Runned":false})");
    // Another 61 seconds take the manager past its next full check, where 102 finds its type free.
    RunSeconds(61);
    EXPECT_EQ(ActiveIds(), (std::vector<int>{102}));
    EXPECT_EQ(notices, (std::vector<std::string>{"101 off", "102 on"}));

    // The next run: 101 stays finished, 102 runs on.
    Start();
    EXPECT_EQ(ActiveIds(), (std::vector<int>{102}));
    EXPECT_TRUE(manager->GetAllEvents()[0]->WasFinished());
}

TEST_F(EventsManagerTest, FinishEventEndsItAtOnce) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    // Ten seconds into 102's window, with 101 still having most of a day to go.
    clock->Set(Jan10 + Day + 10);
    Start();
    auto* madness = manager->GetEvent<Events::UnlimitedMadnessEvent>();
    ASSERT_NE(madness, nullptr);
    manager->FinishEvent(*madness);
    // The same full check starts the type-mate.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{102}));
    // The pointer is still usable, because a finished event stays in the manager's list.
    EXPECT_TRUE(madness->WasFinished());
}

// One record, one player and one clock per case: whether the record's event runs after loading.
struct Admission {
    const char* name;
    std::string record;  // the keys after id and type
    // The game clock at loading, in seconds since the epoch.
    int now;
    int level;
    PayerType payer;
    std::string appVersion;
    bool active;
};

TEST_F(EventsManagerTest, AdmissionByTimeVersionLevelAndPayerType) {
    const std::string window = R"("start_time": "2027-01-10T00:00:00Z", "finish_time": "2027-01-11T00:00:00Z")";
    const int end = Jan10 + Day;
    // Both ends of the window are inclusive: the event runs at the finish second and not one
    // second later. Versions are compared part by part, so 1.4.2 is above a maximum of 1.4, whose
    // missing third part ranks below 2. By the same rule 1.4.2 is below 1.4.2.0. A level bound of
    // 0 sets no limit, and equal bounds admit exactly that level.
    const std::vector<Admission> cases = {
        {"before the start", window, Jan10 - 1, 10, PayerType::NonPayer, "1.4.2", false},
        {"at the start", window, Jan10, 10, PayerType::NonPayer, "1.4.2", true},
        {"at the finish", window, end, 10, PayerType::NonPayer, "1.4.2", true},
        {"after the finish", window, end + 1, 10, PayerType::NonPayer, "1.4.2", false},
        {"version at the minimum", window + R"(, "min_version": "1.4.2")", Jan10, 10, PayerType::NonPayer, "1.4.2",
         true},
        {"version below the minimum", window + R"(, "min_version": "1.5")", Jan10, 10, PayerType::NonPayer, "1.4.2",
         false},
        {"version above the maximum", window + R"(, "max_version": "1.4")", Jan10, 10, PayerType::NonPayer, "1.4.2",
         false},
        {"a missing part is lower", window + R"(, "max_version": "1.4.2.0")", Jan10, 10, PayerType::NonPayer, "1.4.2",
         true},
        {"version that does not parse", window + R"(, "min_version": "one")", Jan10, 10, PayerType::NonPayer, "1.4.2",
         false},
        {"no level bounds", window + R"(, "min_level": 0, "max_level": 0)", Jan10, 1, PayerType::NonPayer, "1.4.2",
         true},
        {"below the lowest level", window + R"(, "min_level": 5)", Jan10, 4, PayerType::NonPayer, "1.4.2", false},
        {"exactly the one level", window + R"(, "min_level": 5, "max_level": 5)", Jan10, 5, PayerType::NonPayer,
         "1.4.2", true},
        {"above the highest level", window + R"(, "max_level": 5)", Jan10, 6, PayerType::NonPayer, "1.4.2", false},
        {"payer type differs", window + R"(, "payer_type": 2)", Jan10, 10, PayerType::NonPayer, "1.4.2", false},
        {"payer type matches", window + R"(, "payer_type": 2)", Jan10, 10, PayerType::Payer, "1.4.2", true},
    };
    for (const Admission& admission : cases) {
        SCOPED_TRACE(admission.name);
        // The run is closed before its preference file is deleted, so no open store still works
        // with that file.
        Stop();
        // All cases use event id 7. If an earlier case's stored start survived, the event would
        // pass the level and payer checks in later cases whatever their values.
        std::filesystem::remove(folder.Path() / "prefs.json");
        backend.Reply(EventsBackend::Manifest,
                      ManifestOf(R"({"id": 7, "type": "unlimited_madness", )" + admission.record + "}"));
        clock->Set(admission.now);
        // These two are set before Start, which copies them to the player ahead of loading.
        playerLevel = admission.level;
        payerType = admission.payer;
        Start(admission.appVersion);
        EXPECT_EQ(ActiveIds().size(), admission.active ? 1u : 0u);
    }
    // The minimum version "one" is the single text in the table that does not parse; it shuts the
    // event out and is logged once.
    EXPECT_EQ(log.Count("Unable to compare versions: "), 1);
}

TEST_F(EventsManagerTest, StartedEventRunsOnWhateverTheLevelAndPayerTypeNowAre) {
    backend.Reply(EventsBackend::Manifest,
                  ManifestOf(R"({"id": 7, "type": "unlimited_madness", "min_level": 5, "payer_type": 2,
                     "start_time": "2027-01-10T00:00:00Z", "finish_time": "2027-01-11T00:00:00Z"})"));
    // Level 1 is below the minimum of 5, and the default player is not a payer either, so both
    // conditions fail at first.
    playerLevel = 1;
    Start();
    EXPECT_TRUE(ActiveIds().empty());
    // Reaching the level and paying later admits it at the next full check.
    player->Level = 5;
    player->PayerTypeValue = PayerType::Payer;
    // Changing the player does not start anything by itself; the check does.
    manager->ActualizeEvents();
    EXPECT_EQ(ActiveIds(), (std::vector<int>{7}));
    // Started: neither bound applies any more, in this run or the next.
    player->Level = 1;
    player->PayerTypeValue = PayerType::NonPayer;
    manager->ActualizeEvents();
    EXPECT_EQ(ActiveIds(), (std::vector<int>{7}));
    // Start builds a new player from this field, again with the non-payer default, so the stored
    // start is what admits the event in the next run.
    playerLevel = 1;
    Start();
    EXPECT_EQ(ActiveIds(), (std::vector<int>{7}));
}

// The backend's state store, complete though the game keeps its states on the device.
TEST_F(EventsManagerTest, StatesOnTheBackendAreReadByIdAndStoredWithTheirDictionary) {
    backend.ReplyFixture(EventsBackend::Manifest, "manifest.json");
    Start();
    auto server = container->Resolve<MobileServices::Server>();
    Events::ServerEventsRepository repository(*server);
    Events::GameEventPrototype first;
    first.Id = 101;
    Events::GameEventPrototype second;
    second.Id = 102;
    Events::GameEventPrototype third;
    third.Id = 103;
    // These objects are separate from the manager's own events, so any state they show comes from
    // the repository calls below.
    std::vector<std::shared_ptr<Events::IGameEvent>> events = {
        std::make_shared<Events::UnlimitedMadnessEvent>(*manager, first),
        std::make_shared<Events::UnlimitedMadnessEvent>(*manager, second),
        std::make_shared<Events::UnlimitedMadnessEvent>(*manager, third)};

    backend.ReplyFixture(EventsBackend::States, "states.json");
    auto loaded = repository.LoadEventsAsync(events);
    // The request completes while frames run, so the test has to keep stepping; asking for the
    // result comes after.
    ASSERT_TRUE(RunUntil([&] { return loaded.IsCompleted(); }));
    ASSERT_EQ(loaded.Result().size(), 3u);
    EXPECT_TRUE(events[0]->WasStarted());
    EXPECT_TRUE(dynamic_cast<Events::UnlimitedMadnessEvent&>(*events[0]).Runned());
    EXPECT_FALSE(dynamic_cast<Events::UnlimitedMadnessEvent&>(*events[1]).Runned());
    // 103 is returned with the others even though it ends up with its default state.
    EXPECT_FALSE(events[2]->WasStarted());
    ASSERT_EQ(backend.Bodies(EventsBackend::States).size(), 1u);
    // All ids travel in a single request, in the order of the list.
    EXPECT_EQ(backend.Bodies(EventsBackend::States)[0], R"({"events":[101,102,103]})");

    backend.Reply(EventsBackend::Publish, R"({"status": 0, "time": 0, "data": null})");
    auto saved = repository.SaveEventAsync(*events[0]);
    ASSERT_TRUE(RunUntil([&] { return saved.IsCompleted(); }));
    EXPECT_TRUE(saved.Result());
    // The dictionary has the same keys and order as the state kept in the preferences, wrapped
    // together with the event's id.
    EXPECT_EQ(backend.Bodies(EventsBackend::Publish).back(),
              R"({"event_id":101,"data":{"was_started":true,"was_finished":false,"Runned":true}})");

    backend.Reply(EventsBackend::States, "", 500);
    auto failed = repository.LoadEventsAsync(events);
    ASSERT_TRUE(RunUntil([&] { return failed.IsCompleted(); }));
    // A failed load gives an empty list and one log line rather than an exception, so callers can
    // tell it from the three results above.
    EXPECT_TRUE(failed.Result().empty());
    EXPECT_EQ(log.Count("Unable to load game events data"), 1);
}

}  // namespace
}  // namespace Tidewell::Testing
