#pragma once
// A bone of a rig: its current local pose (what animations write) and its transform in skeleton space,
// computed by Rig::UpdateWorldTransform from the parents down. Skeleton space is the skeleton node's
// own space: x right, y up, angles counter-clockwise in degrees.
#include "platform/render/Transform2D.h"
#include "platform/render/Vector2.h"
#include "platform/skeleton/BoneData.h"

namespace Skeleton {

class Bone {
public:
    Bone(const BoneData& data, int parent) : _data(&data), _parent(parent), _local(data.Setup) {}

    const BoneData& Data() const { return *_data; }
    const std::string& Name() const { return _data->Name; }
    // Index of the parent bone in its rig; -1 for a root.
    int Parent() const { return _parent; }

    BonePose& Local() { return _local; }
    const BonePose& Local() const { return _local; }
    void SetToSetupPose() { _local = _data->Setup; }

    // As of the last world update.
    const Render::Transform2D& World() const { return _world; }
    Render::Vector2 WorldPosition() const { return {_world.tx, _world.ty}; }
    // The angle of the bone's x axis; with a mirrored transform (a flipped rig), the angle the mirror
    // image has, and a negative x scale.
    float WorldRotation() const;
    Render::Vector2 WorldScale() const;
    Render::Vector2 LocalToWorld(Render::Vector2 point) const { return _world.Apply(point); }

private:
    friend class Rig;

    const BoneData* _data;
    int _parent;
    BonePose _local;
    Render::Transform2D _world;
};

}  // namespace Skeleton
