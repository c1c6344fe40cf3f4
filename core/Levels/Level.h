#pragma once
// A loaded level: the parsed level file and what the prefetch copies into it before play. The level data
// manager caches instances and hands every caller the same one.
#include <map>
#include <memory>
#include <vector>

#include "core/Player/AirBookStats.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/PlayerStats.h"
#include "core/Tutorials/TutorialData.h"
#include "platform/json/Enum.h"
#include "platform/json/Fields.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace Tidewell {

enum class EnemyType { BlueShard = 0, RedShard = 1, ShardBoss = 2 };
JSON_ENUM_NAMES(EnemyType, BlueShard, RedShard, ShardBoss)

}  // namespace Tidewell

namespace Tidewell::Game {

struct GameWaweData {
    int EnemyCount = 0;
    // Relative weights of the kinds drawn, in the file's key order: the draw walks them in that order.
    Json::OrderedMap<float, EnemyType> Enemies;
    float Dely = 0;  // seconds before the wave starts

    JSON_FIELDS(EnemyCount, Enemies, Dely)
};

struct LevelData {
    struct SystemData {
        int Time = 0;  // version stamp, Unix seconds
        JSON_FIELDS(Time)
    };

    std::vector<GameWaweData> Wawes;
    int StartWaweNumber = 0;
    int WawesForOneStar = 0;
    int WawesForTwoStar = 0;
    int WawesForThreeStar = 0;
    int WawesCount = 0;
    SystemData System;
    // The board numbers of the level as the file gives them (null when it gives none); the board reads them.
    Json::Value Settings;
    // The board of a level file written by the level editor, as the file gives it (null when it gives none): the
    // colour weights, one board per pattern (the file's "fields") and the goals. The board reads them
    // (board/Format).
    Json::Value Generator;
    Json::Value Patterns;
    Json::Value Tasks;

    // Written out for the key "Fields", which would clash with this function's name.
    template <class V>
    void Fields(V& v) {
        v("Wawes", Wawes);
        v("StartWaweNumber", StartWaweNumber);
        v("WawesForOneStar", WawesForOneStar);
        v("WawesForTwoStar", WawesForTwoStar);
        v("WawesForThreeStar", WawesForThreeStar);
        v("WawesCount", WawesCount);
        v("System", System);
        v("Settings", Settings);
        v("Generator", Generator);
        v("Fields", Patterns);
        v("Tasks", Tasks);
    }
};

class Level {
public:
    int Id = -1;
    int Cohort = 0;
    bool Hard = false;
    LevelData Data;
    PlayerStats BasePlayerStats;
    PlayerStats EquipPlayerStats;
    Tidewell::FireBookStats BaseFireBookStats;
    Tidewell::EarthBookStats BaseEarthBookStats;
    Tidewell::AirBookStats BaseAirBookStats;
    std::vector<TutorialData> Tutorials;  // empty, never absent, without a tutorial file
};

}  // namespace Tidewell::Game
