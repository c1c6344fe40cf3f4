#pragma once
// Reads skeleton data sets from their JSON description (member names in camel case, matched without
// regard to case):
//   {
//     "defaultMix": 0.2,                                   cross-fade of new entries, seconds (optional)
//     "bones": [ {"name": "root"},                         parents come before their children
//                {"name": "lid", "parent": "root", "x": 0, "y": 30, "rotation": 0, "scaleX": 1, "scaleY": 1} ],
//     "slots": [ {"name": "box", "bone": "root", "attachment": "box", "color": "#ffffffff"} ],
//     "skins": { "default": { "box": { "box": "gift_box" } },          skin -> slot -> attachment -> sprite
//                "red":     { "box": { "box": "gift_box_red" } } },
//     "events": { "boosters_spawn": { "int": 0, "float": 0, "string": "" } },
//     "animations": {
//       "action_in": {
//         "duration": 1.2,                                 optional: else the time of the last key
//         "bones": { "lid": { "translate": [ {"time": 0, "x": 0, "y": 0}, {"time": 0.5, "y": 40} ],
//                             "rotate": [ {"time": 0, "angle": 0} ],
//                             "scale": [ {"time": 0, "x": 1, "y": 1} ] } },
//         "slots": { "box": { "color": [ {"time": 0, "color": "#ffffff00"} ],
//                             "attachment": [ {"time": 0.5, "name": "box_open"}, {"time": 1, "name": null} ] } },
//         "events": [ {"time": 0.6, "name": "boosters_spawn", "int": 2} ] } }
//   }
// Colours are "#RRGGBB[AA]" or the names Render::Color::Parse knows. Keys of a timeline are in time
// order, none below 0 or after the duration; every name used must be declared. A file that breaks any
// of this gives a failed result naming the file and the place, and is logged; nothing throws.
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>

namespace Skeleton {

struct [[nodiscard]] SkeletonDataResult {
    std::shared_ptr<const SkeletonData> Data;  // null on failure
    std::string Error;

    bool Ok() const { return Data != nullptr; }
    explicit operator bool() const { return Ok(); }
};

class SkeletonJson {
public:
    // `name` (the resource name, for messages) becomes the data's Name.
    static SkeletonDataResult Read(std::string_view text, std::string name);
    // The resource `name` (for instance "Skeletons/gift_box") read through `resources`.
    static SkeletonDataResult Load(const Engine::Resources& resources, std::string_view name);
};

}  // namespace Skeleton
