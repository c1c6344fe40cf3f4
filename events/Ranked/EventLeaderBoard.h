#pragma once
// The table of one tournament: rows in insertion order, ranked again only when a score changed.
#include <cstddef>
#include <string>
#include <vector>

#include "events/Ranked/IEventLeaderBoard.h"

namespace Tidewell::Events {

class EventLeaderBoard final : public IEventLeaderBoard {
public:
    int Size() const override { return static_cast<int>(_records.size()); }
    void Add(const std::string& userId, int score, const std::string& name, const std::string& avatar) override;
    std::vector<LeaderboardRecord> GetAllRecords() const override;
    std::vector<LeaderboardRecord> GetRecordsByRanks(int limit) const override;
    int GetUserRank(const std::string& userId) const override;
    int GetScore(const std::string& userId) const override;
    void SetScore(const std::string& userId, int score) override;
    void IncreaseScore(const std::string& userId, int score) override;
    void ResetScore(const std::string& userId) override { SetScore(userId, 0); }
    bool HasRecord(const std::string& userId) const override;
    void Clear() override;

private:
    std::size_t IndexOf(const std::string& userId) const;
    void RecalculateRanks() const;

    // The ranking is worked out when first asked after a change.
    mutable std::vector<LeaderboardRecord> _records;
    mutable std::vector<std::size_t> _sortedKeys;
    mutable bool _dirty = false;
};

}  // namespace Tidewell::Events
