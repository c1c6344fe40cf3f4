#pragma once
// A bone of a skeleton data set: its parent (an earlier bone, or none for a root) and its setup pose,
// relative to the parent. Units are those of the skeleton's node; y goes up and rotation is in degrees,
// counter-clockwise.
#include <string>

namespace Skeleton {

struct BonePose {
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    friend bool operator==(const BonePose&, const BonePose&) = default;
};

struct BoneData {
    std::string Name;
    int Index = 0;
    int Parent = -1;  // index of the parent bone; -1 for a root
    BonePose Setup;
};

}  // namespace Skeleton
