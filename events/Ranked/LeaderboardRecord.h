#pragma once
// One row of a tournament's table; Rank is set by the ranking.
#include <string>
#include <utility>

namespace Tidewell::Events {

struct LeaderboardRecord {
    LeaderboardRecord(std::string userId, int score, std::string name, std::string avatar)
        : UserId(std::move(userId)), Score(score), Name(std::move(name)), Avatar(std::move(avatar)) {}

    std::string UserId;
    int Score = 0;
    std::string Name;
    std::string Avatar;
    int Rank = 0;
};

}  // namespace Tidewell::Events
