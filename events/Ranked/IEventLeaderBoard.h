#pragma once
// A tournament's table with competition ranks (equal scores share a rank; the next rank skips).
#include <limits>
#include <string>
#include <vector>

#include "events/Ranked/LeaderboardRecord.h"

namespace Tidewell::Events {

class IEventLeaderBoard {
public:
    virtual ~IEventLeaderBoard() = default;

    virtual int Size() const = 0;
    // Replaces any row of that id.
    virtual void Add(const std::string& userId, int score, const std::string& name, const std::string& avatar) = 0;
    // Every row in insertion order, ranked.
    virtual std::vector<LeaderboardRecord> GetAllRecords() const = 0;
    // The first `limit` rows in ranking order.
    virtual std::vector<LeaderboardRecord> GetRecordsByRanks(int limit = std::numeric_limits<int>::max()) const = 0;
    // The operations on one row throw std::out_of_range "Unknown user id" for an id without a row.
    virtual int GetUserRank(const std::string& userId) const = 0;
    virtual int GetScore(const std::string& userId) const = 0;
    virtual void SetScore(const std::string& userId, int score) = 0;
    virtual void IncreaseScore(const std::string& userId, int score) = 0;
    virtual void ResetScore(const std::string& userId) = 0;
    virtual bool HasRecord(const std::string& userId) const = 0;
    virtual void Clear() = 0;
};

}  // namespace Tidewell::Events
