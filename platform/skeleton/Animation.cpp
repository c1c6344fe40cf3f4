/*
 * Samples keyed timelines at a given time and writes the values into a rig's bones and slots. Find
 * picks the keys around the time, Lerp mixes them, and Apply blends the outcome over whatever pose
 * the rig already has. BlendToSetupPose does the reverse for a fade, taking back what one
 * animation keys and the other does not, as the Keys methods tell. The animation holds no playing
 * state, so the caller supplies the time and the order of calls shows only in the rig.
 */
#include "platform/skeleton/Animation.h"

#include "platform/skeleton/Rig.h"

#include <algorithm>

namespace Skeleton {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Render::Color Lerp(Render::Color a, Render::Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The pair of keys around `time` and how far between them it lies (keys are sorted by time); null
// before the first key, where the setup pose holds.
template <class Key>
struct Span {
    // Both point into the caller's keys and are the same key from the last one on.
    const Key* from;
    const Key* to;
    float t;
};

template <class Key>
std::optional<Span<Key>> Find(const std::vector<Key>& keys, float time) {
    // The keys must not be empty; callers check that first.
    if (time < keys.front().Time) return std::nullopt;
    if (time >= keys.back().Time) return Span<Key>{&keys.back(), &keys.back(), 0};
    // Finds the first key later than `time`. The two checks above ensure that it exists and has a
    // key before it. With keys at 1 and 3, time 1.5 gives t = 0.25; of several keys at the same
    // time, the last becomes `from`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.Time; });
    const Key& to = *next;
    const Key& from = *(next - 1);
    const float length = to.Time - from.Time;
    return Span<Key>{&from, &to, length > 0 ? (time - from.Time) / length : 1.0f};
}

const BoneTimeline* FindBoneTimeline(const std::vector<BoneTimeline>& timelines, int bone) {
    // Takes the first match, so the Keys methods look at a single timeline per bone.
    auto it = std::find_if(timelines.begin(), timelines.end(), [bone](const auto& t) { return t.Bone == bone; });
    return it == timelines.end() ? nullptr : &*it;
}

const SlotTimeline* FindSlotTimeline(const std::vector<SlotTimeline>& timelines, int slot) {
    auto it = std::find_if(timelines.begin(), timelines.end(), [slot](const auto& t) { return t.Slot == slot; });
    return it == timelines.end() ? nullptr : &*it;
}

}  // namespace

// Bone and slot numbers in the timelines index the rig's lists directly, so the rig must be built
// from the same skeleton data.
void Animation::Apply(Rig& rig, float time, float alpha) const {
    auto& bones = rig.Bones();
    for (const auto& timeline : Bones) {
        Bone& bone = bones[static_cast<std::size_t>(timeline.Bone)];
        BonePose& pose = bone.Local();
        const BonePose& setup = bone.Data().Setup;
        if (!timeline.Translate.empty()) {
            // An offset of 0 stands before the first key, which leaves the setup value as the
            // target.
            float x = 0, y = 0;
            if (auto span = Find(timeline.Translate, time)) {
                x = Lerp(span->from->X, span->to->X, span->t);
                y = Lerp(span->from->Y, span->to->Y, span->t);
            }
            // With a setup X of 10, a keyed offset of 4, a current X of 20 and alpha 0.5, the
            // target is 14 and X becomes 17.
            pose.X = Lerp(pose.X, setup.X + x, alpha);
            pose.Y = Lerp(pose.Y, setup.Y + y, alpha);
        }
        if (!timeline.Rotate.empty()) {
            float angle = 0;
            if (auto span = Find(timeline.Rotate, time)) angle = Lerp(span->from->Angle, span->to->Angle, span->t);
            // Blends the plain numbers, not the shorter way round: halfway from 350 to 10 is 180.
            pose.Rotation = Lerp(pose.Rotation, setup.Rotation + angle, alpha);
        }
        if (!timeline.Scale.empty()) {
            // Scales multiply, so their neutral value is 1: a setup scale of 2 with a key of 1.5
            // aims at 3.
            float x = 1, y = 1;
            if (auto span = Find(timeline.Scale, time)) {
                x = Lerp(span->from->X, span->to->X, span->t);
                y = Lerp(span->from->Y, span->to->Y, span->t);
            }
            pose.ScaleX = Lerp(pose.ScaleX, setup.ScaleX * x, alpha);
            pose.ScaleY = Lerp(pose.ScaleY, setup.ScaleY * y, alpha);
        }
    }
    auto& slots = rig.Slots();
    for (const auto& timeline : Slots) {
        Slot& slot = slots[static_cast<std::size_t>(timeline.Slot)];
        if (!timeline.Color.empty()) {
            Render::Color color = slot.Data().Color;
            if (auto span = Find(timeline.Color, time)) color = Lerp(span->from->Color, span->to->Color, span->t);
            slot.SetColor(Lerp(slot.Color(), color, alpha));
        }
        if (!timeline.Attachment.empty()) {
            // Stepped: the last key at or before `time`.
            const std::string* name = &slot.Data().Attachment;
            if (auto span = Find(timeline.Attachment, time)) name = &span->from->Name;
            // Sets the attachment only when the name changes, not on each frame that a key holds.
            if (slot.Attachment() != *name) slot.SetAttachment(*name);
        }
    }
}

// What counts is whether `other` has keys at all, even if its first lies later. With `other` null,
// everything this animation keys goes back.
void Animation::BlendToSetupPose(Rig& rig, const Animation* other, float alpha) const {
    auto& bones = rig.Bones();
    for (const auto& timeline : Bones) {
        Bone& bone = bones[static_cast<std::size_t>(timeline.Bone)];
        BonePose& pose = bone.Local();
        const BonePose& setup = bone.Data().Setup;
        if (!timeline.Translate.empty() && !(other && other->KeysTranslate(timeline.Bone))) {
            pose.X = Lerp(pose.X, setup.X, alpha);
            pose.Y = Lerp(pose.Y, setup.Y, alpha);
        }
        if (!timeline.Rotate.empty() && !(other && other->KeysRotate(timeline.Bone))) {
            pose.Rotation = Lerp(pose.Rotation, setup.Rotation, alpha);
        }
        if (!timeline.Scale.empty() && !(other && other->KeysScale(timeline.Bone))) {
            pose.ScaleX = Lerp(pose.ScaleX, setup.ScaleX, alpha);
            pose.ScaleY = Lerp(pose.ScaleY, setup.ScaleY, alpha);
        }
    }
    auto& slots = rig.Slots();
    for (const auto& timeline : Slots) {
        Slot& slot = slots[static_cast<std::size_t>(timeline.Slot)];
        if (!timeline.Color.empty() && !(other && other->KeysColor(timeline.Slot))) {
            slot.SetColor(Lerp(slot.Color(), slot.Data().Color, alpha));
        }
        // A name cannot be mixed, so it flips halfway through the blend.
        if (!timeline.Attachment.empty() && alpha >= 0.5f && !(other && other->KeysAttachment(timeline.Slot))) {
            slot.SetAttachment(slot.Data().Attachment);
        }
    }
}

// Leaving out `from` lets steps join without repeats: an event at 0.5 falls in the step from 0 to
// 0.5 and not in the one from 0.5 to 1. The first step needs includeFrom, or an event at 0 would
// be lost. The pointers lead into Events and hold while that list is unchanged.
void Animation::CollectEvents(float from, float to, bool includeFrom, std::vector<const AnimationEvent*>& out) const {
    for (const auto& event : Events) {
        const bool after = includeFrom ? event.Time >= from : event.Time > from;
        if (after && event.Time <= to) out.push_back(&event);
    }
}

bool Animation::KeysTranslate(int bone) const {
    const BoneTimeline* timeline = FindBoneTimeline(Bones, bone);
    // A bone's timeline may key rotation alone, so finding one is not enough.
    return timeline != nullptr && !timeline->Translate.empty();
}

bool Animation::KeysRotate(int bone) const {
    const BoneTimeline* timeline = FindBoneTimeline(Bones, bone);
    return timeline != nullptr && !timeline->Rotate.empty();
}

bool Animation::KeysScale(int bone) const {
    const BoneTimeline* timeline = FindBoneTimeline(Bones, bone);
    return timeline != nullptr && !timeline->Scale.empty();
}

bool Animation::KeysColor(int slot) const {
    const SlotTimeline* timeline = FindSlotTimeline(Slots, slot);
    return timeline != nullptr && !timeline->Color.empty();
}

bool Animation::KeysAttachment(int slot) const {
    const SlotTimeline* timeline = FindSlotTimeline(Slots, slot);
    return timeline != nullptr && !timeline->Attachment.empty();
}

}  // namespace Skeleton
