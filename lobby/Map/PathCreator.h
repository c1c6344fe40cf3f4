#pragma once
// The authored path of a location's chips, in the cell's local space, from the location's first level;
// the first location has its own. SetPoints and Save are editing actions.
#include <string>
#include <vector>

#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/JsonCodecs.h"

namespace Tidewell::Meta {

class PathCreator : public View {
public:
    std::vector<Render::Vector2> Points;
    std::vector<Render::Vector2> FirstLevelPoints;
    float anchorDiameter = 0.1f;  // the editing handles' size
    std::string LocationName;

    // Moves every point down by 30.
    void SetPoints() {
        for (auto& point : Points) point.y -= 30;
    }
    // The first location takes the path as it stands.
    void Save() { FirstLevelPoints = Points; }

    JSON_FIELDS(Points, FirstLevelPoints, anchorDiameter, LocationName)
};

}  // namespace Tidewell::Meta
