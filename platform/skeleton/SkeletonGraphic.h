#pragma once
// An interface skeleton is the same component as a world one, drawn in the interface's sorting layer:
//     auto& box = node.AddComponent<Skeleton::SkeletonGraphic>(data);
//     box.SetSortingLayerName("UI");
//     box.SetSortingOrder(10);
#include "platform/skeleton/SkeletonAnimation.h"

namespace Skeleton {

using SkeletonGraphic = SkeletonAnimation;

}  // namespace Skeleton
