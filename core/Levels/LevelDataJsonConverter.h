#pragma once
// How level files are read: member names and enum map keys in camel case, matched without regard to
// letter case (files written with the declared names read the same), unknown and "$" keys skipped,
// integer vectors through VectorIntConverter. It converts nothing itself.
#include "core/Levels/VectorIntConverter.h"
#include "platform/json/Naming.h"

namespace Tidewell::Game {

struct LevelDataJsonConverter {
    static constexpr Json::Naming Settings = Json::Naming::CamelCase;
};

}  // namespace Tidewell::Game
