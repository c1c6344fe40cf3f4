#pragma once
// Keeps its node on a bone of a skeletal animation (a label on the bone "text", a price on "price_ctrl"):
// each LateUpdate, after the skeleton has been posed, the node takes the bone's world position (x and
// y; its own z stays), and when asked its world rotation and scale, mirrored with the skeleton's flip.
//     auto& follower = label.AddComponent<Skeleton::BoneFollower>(chip, "text");
//     follower.SetEnabled(false);     // stops following; the node stays where it is
// When the skeleton is gone or has no such bone, the node is left alone.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Skeleton {

class BoneFollower : public Engine::Component {
public:
    BoneFollower() = default;
    BoneFollower(SkeletonAnimation& skeleton, std::string bone);

    SkeletonAnimation* GetSkeleton() const { return _skeleton.Get(); }
    void SetSkeleton(SkeletonAnimation* skeleton) { _skeleton = skeleton; }
    const std::string& BoneName() const { return _bone; }
    void SetBoneName(std::string bone) { _bone = std::move(bone); }

    bool FollowRotation() const { return _followRotation; }
    void SetFollowRotation(bool follow) { _followRotation = follow; }
    bool FollowScale() const { return _followScale; }
    void SetFollowScale(bool follow) { _followScale = follow; }

    // Places the node now; false when there is nothing to follow.
    bool Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    Engine::Ref<SkeletonAnimation> _skeleton;
    std::string _bone;
    bool _followRotation = true;
    bool _followScale = true;
};

}  // namespace Skeleton
