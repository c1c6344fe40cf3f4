/*
 * Carries a bone's matrix through the skeleton's node into world space and writes it to the
 * follower's own node, looking the bone up by name on each call so that a rebuilt rig or a changed
 * name counts from the next one.
 */
#include "platform/skeleton/BoneFollower.h"

#include "platform/engine/Node.h"

#include <cmath>
#include <numbers>

namespace Skeleton {

BoneFollower::BoneFollower(SkeletonAnimation& skeleton, std::string bone)
    : _skeleton(skeleton), _bone(std::move(bone)) {}

bool BoneFollower::Follow() {
    SkeletonAnimation* skeleton = _skeleton.Get();
    const Rig* rig = skeleton != nullptr ? skeleton->GetRig() : nullptr;
    const Bone* bone = rig != nullptr ? rig->FindBone(_bone) : nullptr;
    if (bone == nullptr) return false;

    const Render::Transform2D world = skeleton->SkeletonToWorld() * bone->World();
    Engine::Node& node = GetNode();
    node.SetWorldPosition({world.tx, world.ty, node.WorldPosition().z});

    const bool mirrored = world.a * world.d - world.b * world.c < 0;
    if (_followRotation) {
        const float a = mirrored ? -world.a : world.a;
        const float b = mirrored ? -world.b : world.b;
        node.SetWorldRotation(std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>);
    }
    if (_followScale) {
        const float sx = std::sqrt(world.a * world.a + world.b * world.b) * (mirrored ? -1.0f : 1.0f);
        const float sy = std::sqrt(world.c * world.c + world.d * world.d);
        // The node takes a local scale, so the wanted world scale is divided by the parent's: 3
        // under a parent of 1.5 gives 2. An axis on which the parent is 0 keeps its old local
        // value, as z does.
        const Engine::Vector3 parent = node.Parent() != nullptr ? node.Parent()->LossyScale() : Engine::Vector3::One();
        Engine::Vector3 local = node.LocalScale();
        if (parent.x != 0) local.x = sx / parent.x;
        if (parent.y != 0) local.y = sy / parent.y;
        node.SetLocalScale(local);
    }
    return true;
}

}  // namespace Skeleton
