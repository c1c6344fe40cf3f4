#pragma once
// A named group of sprites that belong together (one screen's pictures), loaded as a whole.
// In layout data: {"name": "Lobby", "sprites": ["map_bg", "map_fog"]}.
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace Tidewell {

struct SpriteAtlas {
    std::string name;
    std::vector<std::string> sprites;

    JSON_FIELDS(name, sprites)
};

}  // namespace Tidewell
