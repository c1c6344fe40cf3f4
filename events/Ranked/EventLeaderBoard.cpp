/*
 * Keeps one row per user id and works out the ranks lazily. Adding a row, changing a score or
 * clearing the table only sets _dirty; the reads that return ranks call RecalculateRanks first
 * when it is set. _sortedKeys holds positions in _records, so it is usable only while _dirty is
 * false, and ranking leaves the rows themselves in insertion order.
 */
#include "events/Ranked/EventLeaderBoard.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace Tidewell::Events {

std::size_t EventLeaderBoard::IndexOf(const std::string& userId) const {
    for (std::size_t i = 0; i < _records.size(); ++i)
        if (_records[i].UserId == userId) return i;
    throw std::out_of_range("Unknown user id");
}

bool EventLeaderBoard::HasRecord(const std::string& userId) const {
    return std::any_of(_records.begin(), _records.end(),
                       [&userId](const LeaderboardRecord& record) { return record.UserId == userId; });
}

// A replaced row keeps its place in _records, and with it its turn among equal scores. The new
// record carries Rank 0 until the next ranking.
void EventLeaderBoard::Add(const std::string& userId, int score, const std::string& name, const std::string& avatar) {
    LeaderboardRecord record(userId, score, name, avatar);
    if (HasRecord(userId)) _records[IndexOf(userId)] = std::move(record);
    else _records.push_back(std::move(record));
    _dirty = true;
}

std::vector<LeaderboardRecord> EventLeaderBoard::GetAllRecords() const {
    if (_dirty) RecalculateRanks();
    return _records;
}

std::vector<LeaderboardRecord> EventLeaderBoard::GetRecordsByRanks(int limit) const {
    if (_dirty) RecalculateRanks();
    std::vector<LeaderboardRecord> records;
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const std::size_t count = std::min(_sortedKeys.size(), static_cast<std::size_t>(std::max(limit, 0)));
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) records.push_back(_records[_sortedKeys[i]]);
    return records;
}

int EventLeaderBoard::GetUserRank(const std::string& userId) const {
    // Looked up before the ranking, so an unknown id throws without the cost of a sort.
    const std::size_t index = IndexOf(userId);
    if (_dirty) RecalculateRanks();
    return _records[index].Rank;
}

int EventLeaderBoard::GetScore(const std::string& userId) const { return _records[IndexOf(userId)].Score; }

void EventLeaderBoard::SetScore(const std::string& userId, int score) {
    _records[IndexOf(userId)].Score = score;
    _dirty = true;
}

void EventLeaderBoard::IncreaseScore(const std::string& userId, int score) {
    int& current = _records[IndexOf(userId)].Score;
    // Points from outside never wrap a score around.
    const long long sum = static_cast<long long>(current) + score;
    current =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    _dirty = true;
}

void EventLeaderBoard::Clear() {
    _records.clear();
    _sortedKeys.clear();
    _dirty = true;
}

void EventLeaderBoard::RecalculateRanks() const {
    _sortedKeys.resize(_records.size());
    std::iota(_sortedKeys.begin(), _sortedKeys.end(), std::size_t{0});
    // The sort is stable, so rows with equal scores stay in insertion order from one ranking to
    // the next.
    std::stable_sort(_sortedKeys.begin(), _sortedKeys.end(),
                     [this](std::size_t a, std::size_t b) { return _records[a].Score > _records[b].Score; });
    int previousScore = 0;
    int previousRank = 1;
    for (std::size_t position = 0; position < _sortedKeys.size(); ++position) {
        LeaderboardRecord& record = _records[_sortedKeys[position]];
        // Scores 50, 40, 40, 30 get ranks 1, 2, 2, 4: an equal score takes the previous rank, a
        // lower one its position plus one.
        record.Rank = position == 0 || record.Score >= previousScore ? previousRank : static_cast<int>(position) + 1;
        previousRank = record.Rank;
        previousScore = record.Score;
    }
    _dirty = false;
}

}  // namespace Tidewell::Events
