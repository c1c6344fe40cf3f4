#pragma once
// A skeleton data set: bones, slots, skins, event definitions and animations, as read from a JSON
// description (SkeletonJson.h). Shared and never changed once read: rigs, animation states and track
// entries hold it by std::shared_ptr, so definitions and animations stay valid while anything uses them.
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/EventData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Skeleton {

class SkeletonData {
public:
    static constexpr float StandardMix = 0.2f;

    // For messages: the resource it came from.
    std::string Name;
    // The cross-fade length a new track entry starts with.
    float DefaultMix = StandardMix;
    std::vector<BoneData> Bones;
    std::vector<SlotData> Slots;
    std::vector<Skin> Skins;  // "default" first when the file has one
    // Stable addresses: firings point at them.
    std::vector<std::unique_ptr<EventData>> Events;
    std::vector<Animation> Animations;

    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace Skeleton
