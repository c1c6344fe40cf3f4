#pragma once
// One posable instance of a skeleton data set (what animation states pose and renderers draw): its
// bones, its slots in draw order, the skin in use, a colour that tints every slot, and a horizontal flip.
//     Skeleton::Rig rig(data);
//     rig.SetSkin("red");
//     state.Apply(rig);
//     rig.UpdateWorldTransform();
// Bone transforms are in skeleton space (see Bone.h); flipping mirrors it about its y axis.
#include "platform/render/Color.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Skeleton {

class Rig {
public:
    // Starts in the setup pose with the "default" skin (none if the data has none). Null data is a
    // programming error.
    explicit Rig(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }

    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    // The skin in use; an unknown name is logged and changes nothing (false). "" goes back to none.
    bool SetSkin(std::string_view name);
    const Skin* GetSkin() const { return _skin; }
    // "" when none.
    const std::string& SkinName() const;
    // The sprite a slot shows now: its attachment through the skin in use, then the "default" skin,
    // else the attachment's own name; "" when it shows nothing.
    const std::string& SpriteOf(const Slot& slot) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Recomputes every bone's skeleton-space transform from the local poses.
    void UpdateWorldTransform();

    Render::Color Color() const { return _color; }
    void SetColor(Render::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    const Skin* _skin = nullptr;
    Render::Color _color = Render::Color::White();
    bool _flipX = false;
};

}  // namespace Skeleton
