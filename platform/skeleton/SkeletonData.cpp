/*
 * Looks definitions up by exact, case-sensitive name with a linear scan that returns the first
 * match, or null when nothing matches.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

namespace Skeleton {

namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.Name == name; });
    // The result points into the vector itself, so adding an element can leave it dangling; code
    // that is still filling the vector should keep the index instead.
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

const BoneData* SkeletonData::FindBone(std::string_view name) const { return FindNamed(Bones, name); }

const SlotData* SkeletonData::FindSlot(std::string_view name) const { return FindNamed(Slots, name); }

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    auto it = std::find_if(Skins.begin(), Skins.end(), [name](const Skin& skin) { return skin.Name() == name; });
    return it == Skins.end() ? nullptr : &*it;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const auto& event : Events) {
        // This points at the EventData itself, not at its place in the vector, so it survives
        // growth of Events.
        if (event->Name == name) return event.get();
    }
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const { return FindNamed(Animations, name); }

}  // namespace Skeleton
