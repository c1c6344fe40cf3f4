/*
 * Builds bones and slots from shared skeleton data and turns the bones' local poses into
 * skeleton-space matrices. Changing a pose or the flip leaves those matrices as they were until
 * UpdateWorldTransform runs. Skins stay apart from the pose: slots hold attachment names, and
 * these are resolved to sprites when SpriteOf is asked.
 */
#include "platform/skeleton/Rig.h"

#include "platform/engine/Log.h"

#include <stdexcept>

namespace Skeleton {

namespace {

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// The rightmost factor acts first: scale, then rotation, then translation. With X 10, Rotation 90
// and ScaleX 2, the point (1, 0) goes to (2, 0), (0, 2) and finally (10, 2).
Render::Transform2D LocalTransform(const BonePose& pose) {
    return Render::Transform2D::Translation({pose.X, pose.Y}) * Render::Transform2D::Rotation(pose.Rotation) *
           Render::Transform2D::Scaling({pose.ScaleX, pose.ScaleY});
}

template <class Item, class Items>
Item* FindNamed(Items& items, std::string_view name) {
    for (auto& item : items) {
        if (item.Name() == name) return &item;
    }
    return nullptr;
}

}  // namespace

Rig::Rig(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_data) throw std::invalid_argument("Rig needs skeleton data");
    _bones.reserve(_data->Bones.size());
    for (const auto& bone : _data->Bones) _bones.emplace_back(bone, bone.Parent);
    _slots.reserve(_data->Slots.size());
    for (const auto& slot : _data->Slots) _slots.emplace_back(slot);
    _skin = _data->DefaultSkin();
    // Gives the bones valid world matrices for the setup pose before anyone applies an animation.
    UpdateWorldTransform();
}

Bone* Rig::FindBone(std::string_view name) { return FindNamed<Bone>(_bones, name); }
const Bone* Rig::FindBone(std::string_view name) const { return FindNamed<const Bone>(_bones, name); }
Slot* Rig::FindSlot(std::string_view name) { return FindNamed<Slot>(_slots, name); }
const Slot* Rig::FindSlot(std::string_view name) const { return FindNamed<const Slot>(_slots, name); }

bool Rig::SetSkin(std::string_view name) {
    if (name.empty()) {
        // Having no skin in use does not switch off the "default" one: SpriteOf still falls back
        // to it, while SkinName gives "".
        _skin = nullptr;
        return true;
    }
    const Skin* skin = _data->FindSkin(name);
    if (skin == nullptr) {
        Engine::Log::Error("Skeleton {0} has no skin \"{1}\"", _data->Name, name);
        return false;
    }
    _skin = skin;
    return true;
}

const std::string& Rig::SkinName() const { return _skin != nullptr ? _skin->Name() : Empty(); }

const std::string& Rig::SpriteOf(const Slot& slot) const {
    const std::string& attachment = slot.Attachment();
    if (attachment.empty()) return Empty();
    const int index = slot.Data().Index;
    if (_skin != nullptr) {
        if (const std::string* sprite = _skin->FindSprite(index, attachment)) return *sprite;
    }
    // Skipped when the skin in use is the default itself, which has just been searched.
    if (const Skin* fallback = _data->DefaultSkin(); fallback != nullptr && fallback != _skin) {
        if (const std::string* sprite = fallback->FindSprite(index, attachment)) return *sprite;
    }
    return attachment;
}

void Rig::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Rig::SetBonesToSetupPose() {
    for (auto& bone : _bones) bone.SetToSetupPose();
}

void Rig::SetSlotsToSetupPose() {
    for (auto& slot : _slots) slot.SetToSetupPose();
}

void Rig::UpdateWorldTransform() {
    const Render::Transform2D root = Render::Transform2D::Scaling({_flipX ? -1.0f : 1.0f, 1.0f});
    // Parents come before their children in the data, so one pass suffices.
    for (auto& bone : _bones) {
        // Only root bones take the flip directly; the others inherit it through their parent's
        // matrix, already renewed in this pass.
        const Render::Transform2D& parent =
            bone._parent >= 0 ? _bones[static_cast<std::size_t>(bone._parent)]._world : root;
        bone._world = parent * LocalTransform(bone._local);
    }
}

}  // namespace Skeleton
