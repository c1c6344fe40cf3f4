#pragma once
// A named animation of a skeleton data set: keyed timelines for bones (translate, rotate, scale) and
// slots (colour, attachment), and events at times. Between two keys values change linearly (attachments
// switch at their keys); before the first key a timeline gives the setup pose, after the last key the
// last value. Translations and rotations add to the bone's setup pose, scales multiply it, colours
// replace the slot's; rotation is interpolated as written (0 to 360 turns once).
#include "platform/render/Color.h"
#include "platform/skeleton/AnimationEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Skeleton {

class Rig;

struct TranslateKey {
    float Time = 0;
    float X = 0;
    float Y = 0;
};

struct RotateKey {
    float Time = 0;
    float Angle = 0;
};

struct ScaleKey {
    float Time = 0;
    float X = 1;
    float Y = 1;
};

struct ColorKey {
    float Time = 0;
    Render::Color Color;
};

struct AttachmentKey {
    float Time = 0;
    std::string Name;  // empty hides the slot's attachment
};

struct BoneTimeline {
    int Bone = 0;
    std::vector<TranslateKey> Translate;
    std::vector<RotateKey> Rotate;
    std::vector<ScaleKey> Scale;
};

struct SlotTimeline {
    int Slot = 0;
    std::vector<ColorKey> Color;
    std::vector<AttachmentKey> Attachment;
};

class Animation {
public:
    std::string Name;
    float Duration = 0;
    std::vector<BoneTimeline> Bones;
    std::vector<SlotTimeline> Slots;
    std::vector<AnimationEvent> Events;  // by time

    // Poses the rig as at `time` seconds into the animation, blended over its current pose by alpha
    // (1: exactly the animation's pose). Attachments switch whatever the alpha.
    void Apply(Rig& rig, float time, float alpha) const;
    // Blends what this animation keys, and `other` does not, towards the setup pose by alpha
    // (attachments go back to the setup ones from alpha 0.5). Cross-fades use it.
    void BlendToSetupPose(Rig& rig, const Animation* other, float alpha) const;
    // Appends the events with from < Time <= to (from <= Time when includeFrom), in time order.
    void CollectEvents(float from, float to, bool includeFrom, std::vector<const AnimationEvent*>& out) const;

    bool KeysTranslate(int bone) const;
    bool KeysRotate(int bone) const;
    bool KeysScale(int bone) const;
    bool KeysColor(int slot) const;
    bool KeysAttachment(int slot) const;
};

}  // namespace Skeleton
