/*
 * Runs one pass over the active events as a coroutine: it picks the qualified tournaments that are
 * due, and for each publishes the score, loads the table the answer points to and merges it into
 * the LeaderBoard. Tournaments are handled one after another, and a failed request ends the pass
 * for the rest too. LastSyncTime and LastSyncEventStage are written only after the merge, so a
 * failure does not start a new waiting time.
 */
#include "events/Ranked/SyncRankedEventsCommand.h"

#include <cstdint>
#include <limits>

#include "events/Ranked/BaseRankedEvent.h"
#include "platform/engine/Log.h"

namespace Tidewell::Events {
namespace {

// Clears the tournament's mark however its sync ends: done, failed, or cut with the lobby.
class SyncMark {
public:
    explicit SyncMark(std::shared_ptr<BaseRankedEvent> gameEvent) : _event(std::move(gameEvent)) {
        _event->SyncInProgress = true;
    }
    ~SyncMark() { _event->SyncInProgress = false; }
    // Not copyable, because the destructor of a copy would clear the flag while the sync is still
    // running.
    SyncMark(const SyncMark&) = delete;
    SyncMark& operator=(const SyncMark&) = delete;

private:
    // Shared ownership keeps the event alive across the awaits, so the destructor can still write
    // to it.
    std::shared_ptr<BaseRankedEvent> _event;
};

}  // namespace

void SyncRankedEventsCommand::Execute() { _passes.StartRoutine(Sync()); }

Engine::Routine SyncRankedEventsCommand::Sync() {
    if (_device.InternetReachability() == Engine::Reachability::NotReachable || _server.ServerURL().empty()) co_return;
    bool clockSet = false;
    for (const auto& active : _eventsManager.GetAllActualEvents()) {
        auto ranked = std::dynamic_pointer_cast<BaseRankedEvent>(active);
        if (!ranked || !ranked->QualificationPassed() || ranked->SyncedInRewarding || ranked->SyncInProgress) continue;
        const std::int64_t since = static_cast<std::int64_t>(_realTime.Now()) - ranked->LastSyncTime;
        // With the last sync at 1000, a pass at 1179 skips the tournament and one at 1180 sends
        // it; a changed stage lets it through at once.
        if (since <= SyncInterval - 1 && ranked->Stage() == ranked->LastSyncEventStage) continue;
        if (ranked->Group == 0) {
            Engine::Log::Error("Incorrect group");
            co_return;
        }
        const SyncMark mark(ranked);
        const auto published = co_await _server.PublishEventResultAsync(ranked->Id(), ranked->UserScore, _player.Name(),
                                                                        _player.Avatar(), ranked->Group);
        if (!published || published->Status != MobileServices::ServerResponseStatus::Success) {
            Engine::Log::Error("Unable to publish {0} event result", ranked->Type());
            co_return;
        }
        // SetNetworkTime is given an int, so a time that is not positive or does not fit 32 bits
        // is left out. The clock is set at most once in a pass.
        if (!clockSet && published->Time > 0 && published->Time <= std::numeric_limits<std::int32_t>::max()) {
            _realTime.SetNetworkTime(static_cast<int>(published->Time));
            clockSet = true;
        }
        if (!published->Data || published->Data->GroupNum == 0) {
            Engine::Log::Error("Incorrect group num");
            co_return;
        }
        // The table is addressed by the Group and GroupNum of the answer; ranked->Group was only
        // sent along with the score.
        const auto table =
            co_await _server.LoadEventResultTableAsync(ranked->Id(), published->Data->Group, published->Data->GroupNum);
        if (!table || table->Status != MobileServices::ServerResponseStatus::Success) {
            Engine::Log::Error("Unable to fetch event result table");
            co_return;
        }
        if (table->Data) {
            for (const MobileServices::EventResult& row : *table->Data) {
                if (row.ApiUid.empty()) {
                    Engine::Log::Warning("A row of the {0} table without a user id is left out", ranked->Type());
                    continue;
                }
                // A known row takes just the new score and keeps its name and avatar. Rows absent
                // from the answer stay in the table.
                if (ranked->LeaderBoard.HasRecord(row.ApiUid)) ranked->LeaderBoard.SetScore(row.ApiUid, row.Result);
                else ranked->LeaderBoard.Add(row.ApiUid, row.Result, row.Name, row.Avatar);
            }
        }
        ranked->SyncedInRewarding = ranked->Stage() == RankedEventStage::Rewarding;
        ranked->LastSyncTime = _realTime.Now();
        ranked->LastSyncEventStage = ranked->Stage();
        Engine::Log::Info("Event {0} has been synchronized", ranked->Type());
        // The mark lives until the end of this iteration, so SyncInProgress is still true while
        // this call runs.
        _rankedEventUpdateSignal->Fire(ranked);
    }
}

}  // namespace Tidewell::Events
