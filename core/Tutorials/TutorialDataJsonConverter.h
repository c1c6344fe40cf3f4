#pragma once
// How per-move tutorial records are read and written: camel-case member names (matched in any case),
// cells through VectorIntConverter, enumerations as names (read in any case, numbers accepted), every
// member written, an absent one as null.
#include "core/Levels/VectorIntConverter.h"
#include "platform/json/Naming.h"

namespace Tidewell::Game {

struct TutorialDataJsonConverter {
    static constexpr Json::Naming Settings = Json::Naming::CamelCase;
};

}  // namespace Tidewell::Game
