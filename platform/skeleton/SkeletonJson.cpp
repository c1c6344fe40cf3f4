/*
 * Turns JSON text into a SkeletonData in two stages: the JSON reader fills plain record structs,
 * then Builder checks them and resolves names to indices and pointers. Builder works in dependency
 * order, looking each name up in the data it has built so far, so bones must exist before slots,
 * and bones, slots and events before animations. The first fault ends the build; Read then drops
 * the partly filled data, and the caller gets either complete data or an error text, which is also
 * logged.
 */
#include "platform/skeleton/SkeletonJson.h"

#include "platform/engine/Log.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace Skeleton {

namespace {

// The file as written; turned into SkeletonData once it has been checked.
struct BoneRecord {
    std::string Name;
    // Unset and empty both make a root bone, and nothing limits a skeleton to one root.
    std::optional<std::string> Parent;
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    JSON_FIELDS(Name, Parent, X, Y, Rotation, ScaleX, ScaleY)
};

// Bone is required, since BuildSlots rejects a name it cannot find. An unset Attachment becomes an
// empty name, and an unset Color becomes white.
struct SlotRecord {
    std::string Name;
    std::string Bone;
    std::optional<std::string> Attachment;
    std::optional<std::string> Color;
    JSON_FIELDS(Name, Bone, Attachment, Color)
};

struct EventRecord {
    int Int = 0;
    float Float = 0;
    std::string String;
    JSON_FIELDS(Int, Float, String)
};

struct TranslateRecord {
    float Time = 0;
    float X = 0;
    float Y = 0;
    JSON_FIELDS(Time, X, Y)
};

struct RotateRecord {
    float Time = 0;
    float Angle = 0;
    JSON_FIELDS(Time, Angle)
};

// Scale defaults to 1 where the other records default to 0, so a key that gives only "x": 2
// stretches one axis and leaves Y at 1 instead of collapsing it.
struct ScaleRecord {
    float Time = 0;
    float X = 1;
    float Y = 1;
    JSON_FIELDS(Time, X, Y)
};

struct ColorRecord {
    float Time = 0;
    std::string Color;
    JSON_FIELDS(Time, Color)
};

struct AttachmentRecord {
    float Time = 0;
    // Optional so that null is accepted; BuildAnimation stores it as an empty attachment name.
    std::optional<std::string> Name;
    JSON_FIELDS(Time, Name)
};

struct BoneTimelineRecord {
    std::vector<TranslateRecord> Translate;
    std::vector<RotateRecord> Rotate;
    std::vector<ScaleRecord> Scale;
    JSON_FIELDS(Translate, Rotate, Scale)
};

struct SlotTimelineRecord {
    std::vector<ColorRecord> Color;
    std::vector<AttachmentRecord> Attachment;
    JSON_FIELDS(Color, Attachment)
};

// The payload members are optional to tell "not given" from zero: with a declared int of 5, a key
// without "int" fires 5, while a key with "int": 0 fires 0.
struct EventKeyRecord {
    float Time = 0;
    std::string Name;
    std::optional<int> Int;
    std::optional<float> Float;
    std::optional<std::string> String;
    JSON_FIELDS(Time, Name, Int, Float, String)
};

struct AnimationRecord {
    // Unset means "use the last key's time", which differs from an explicit 0: that is accepted
    // only if no key lies after time 0.
    std::optional<float> Duration;
    Json::OrderedMap<BoneTimelineRecord> Bones;
    Json::OrderedMap<SlotTimelineRecord> Slots;
    std::vector<EventKeyRecord> Events;
    JSON_FIELDS(Duration, Bones, Slots, Events)
};

using SkinRecord = Json::OrderedMap<Json::OrderedMap<std::optional<std::string>>>;

struct SkeletonRecord {
    std::optional<float> DefaultMix;
    std::vector<BoneRecord> Bones;
    std::vector<SlotRecord> Slots;
    Json::OrderedMap<SkinRecord> Skins;
    Json::OrderedMap<EventRecord> Events;
    Json::OrderedMap<AnimationRecord> Animations;
    JSON_FIELDS(DefaultMix, Bones, Slots, Skins, Events, Animations)
};

// Turns a checked record into SkeletonData; the first fault found stops it and is kept as the error.
class Builder {
public:
    // Keeps a reference, so the data must outlive the builder. After a failed Build it still holds
    // whatever was added before the fault.
    explicit Builder(SkeletonData& data) : _data(data) {}

    const std::string& Error() const { return _error; }

    bool Build(const SkeletonRecord& record) {
        // When absent, the data keeps its own default, StandardMix (0.2). The finite test is
        // needed beside the sign test because NaN < 0 is false.
        if (record.DefaultMix) {
            if (!std::isfinite(*record.DefaultMix) || *record.DefaultMix < 0) {
                return Fail("defaultMix", "must be 0 or more");
            }
            _data.DefaultMix = *record.DefaultMix;
        }
        // The order matters: slots look up bones, skins look up slots, and animations look up
        // bones, slots and events. The || chain stops at the first failure, so a later step cannot
        // overwrite its error.
        if (!BuildBones(record) || !BuildSlots(record) || !BuildSkins(record) || !BuildEvents(record)) return false;
        for (const auto& [name, animation] : record.Animations) {
            if (!BuildAnimation(name, animation)) return false;
        }
        return true;
    }

private:
    // Returns false so that callers can write "return Fail(...)". Each call replaces the stored
    // error, so a caller must return at once to keep the first one. A message reads like:
    // bones[1]: duplicate bone "lid".
    bool Fail(const std::string& where, const std::string& what) {
        _error = where + ": " + what;
        return false;
    }

    static std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

    // Writes `out` only on success, so a caller's preset colour survives a failed parse.
    bool ParseColor(const std::string& text, const std::string& where, Render::Color& out) {
        auto color = Render::Color::Parse(text);
        if (!color) return Fail(where, "not a colour: " + Quoted(text));
        out = *color;
        return true;
    }

    bool Finite(std::initializer_list<float> values, const std::string& where) {
        for (float value : values) {
            if (!std::isfinite(value)) return Fail(where, "not a finite number");
        }
        return true;
    }

    // Checks the keys' times and raises `last` to the latest.
    template <class Key>
    bool CheckTimes(const std::vector<Key>& keys, const std::string& where, float& last) {
        // Starting at 0 suits the first key, since negative times are refused anyway. Equal times
        // pass: 0, 0.5, 0.5 is valid, while 0.5, 0.4 fails at index 1. `last` is not reset here,
        // so it gathers the maximum over all the timelines of one animation.
        float previous = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const float time = keys[i].Time;
            const std::string here = where + "[" + std::to_string(i) + "]";
            if (!std::isfinite(time) || time < 0) return Fail(here, "time must be 0 or more");
            if (time < previous) return Fail(here, "keys out of time order");
            previous = time;
            last = std::max(last, time);
        }
        return true;
    }

    bool BuildBones(const SkeletonRecord& record) {
        if (record.Bones.empty()) return Fail("bones", "a skeleton needs at least one bone");
        for (std::size_t i = 0; i < record.Bones.size(); ++i) {
            const BoneRecord& bone = record.Bones[i];
            const std::string where = "bones[" + std::to_string(i) + "]";
            if (bone.Name.empty()) return Fail(where, "bone without a name");
            if (_data.FindBone(bone.Name)) return Fail(where, "duplicate bone " + Quoted(bone.Name));
            // -1 marks a root. Only bones already added can be found, so a parent's index is
            // always lower than its child's, which rules out cycles and self-parenting. With
            // "root" then "lid" under it, lid gets index 1 and parent 0. The index is copied
            // because the push_back below may move the bones and invalidate `found`.
            int parent = -1;
            if (bone.Parent && !bone.Parent->empty()) {
                const BoneData* found = _data.FindBone(*bone.Parent);
                if (found == nullptr) {
                    return Fail(where, "parent " + Quoted(*bone.Parent) + " is not a bone declared before it");
                }
                parent = found->Index;
            }
            if (!Finite({bone.X, bone.Y, bone.Rotation, bone.ScaleX, bone.ScaleY}, where)) return false;
            // Each pass either adds one bone or fails, so `i` equals the bone's position in Bones;
            // parent indices and timelines rely on that.
            _data.Bones.push_back(
                {bone.Name, static_cast<int>(i), parent, {bone.X, bone.Y, bone.Rotation, bone.ScaleX, bone.ScaleY}});
        }
        return true;
    }

    bool BuildSlots(const SkeletonRecord& record) {
        for (std::size_t i = 0; i < record.Slots.size(); ++i) {
            const SlotRecord& slot = record.Slots[i];
            const std::string where = "slots[" + std::to_string(i) + "]";
            if (slot.Name.empty()) return Fail(where, "slot without a name");
            if (_data.FindSlot(slot.Name)) return Fail(where, "duplicate slot " + Quoted(slot.Name));
            const BoneData* bone = _data.FindBone(slot.Bone);
            if (bone == nullptr) return Fail(where, "unknown bone " + Quoted(slot.Bone));
            // White stands unless the record gives a colour, which ParseColor then writes over it.
            SlotData built{slot.Name, static_cast<int>(i), bone->Index, slot.Attachment.value_or(""),
                           Render::Color::White()};
            if (slot.Color && !ParseColor(*slot.Color, where + ".color", built.Color)) return false;
            _data.Slots.push_back(std::move(built));
        }
        return true;
    }

    bool BuildSkins(const SkeletonRecord& record) {
        // "default" first: it is the fallback of every other skin.
        std::vector<const std::pair<std::string, SkinRecord>*> order;
        // The list holds pointers into the record, so nothing is copied while reordering. Skins
        // red, default, purple come out as default, red, purple: the others keep their relative
        // order.
        for (const auto& entry : record.Skins) {
            if (entry.first == "default") {
                order.insert(order.begin(), &entry);
            } else {
                order.push_back(&entry);
            }
        }
        for (const auto* entry : order) {
            const std::string where = "skins." + entry->first;
            if (entry->first.empty()) return Fail("skins", "skin without a name");
            Skin skin(entry->first);
            for (const auto& [slotName, attachments] : entry->second) {
                const SlotData* slot = _data.FindSlot(slotName);
                if (slot == nullptr) return Fail(where, "unknown slot " + Quoted(slotName));
                for (const auto& [attachment, sprite] : attachments) {
                    // A null sprite is stored as an empty name instead of being skipped, so
                    // FindSprite reports an entry for it rather than null. For slot index 0,
                    // "box": { "box": "gift_box" } is stored under the pair (0, "box").
                    skin.SetAttachment(slot->Index, attachment, sprite.value_or(""));
                }
            }
            _data.Skins.push_back(std::move(skin));
        }
        return true;
    }

    bool BuildEvents(const SkeletonRecord& record) {
        for (const auto& [name, event] : record.Events) {
            if (name.empty()) return Fail("events", "event without a name");
            if (!Finite({event.Float}, "events." + name)) return false;
            // Each event gets its own allocation because the animations built later keep raw
            // pointers to it.
            _data.Events.push_back(std::make_unique<EventData>(EventData{name, event.Int, event.Float, event.String}));
        }
        return true;
    }

    bool BuildAnimation(const std::string& name, const AnimationRecord& record) {
        const std::string where = "animations." + name;
        if (name.empty()) return Fail("animations", "animation without a name");
        Animation animation;
        animation.Name = name;
        // Shared by every CheckTimes call below, including the one for events, so it ends as the
        // latest key time in the whole animation, or 0 when there are no keys.
        float last = 0;
        for (const auto& [boneName, keys] : record.Bones) {
            const std::string here = where + ".bones." + boneName;
            const BoneData* bone = _data.FindBone(boneName);
            if (bone == nullptr) return Fail(here, "unknown bone");
            // All three lists are checked before any key is copied. They are independent: each has
            // its own time order, and any of them may be empty.
            if (!CheckTimes(keys.Translate, here + ".translate", last) ||
                !CheckTimes(keys.Rotate, here + ".rotate", last) || !CheckTimes(keys.Scale, here + ".scale", last)) {
                return false;
            }
            BoneTimeline timeline;
            timeline.Bone = bone->Index;
            for (const auto& key : keys.Translate) {
                if (!Finite({key.X, key.Y}, here + ".translate")) return false;
                timeline.Translate.push_back({key.Time, key.X, key.Y});
            }
            for (const auto& key : keys.Rotate) {
                if (!Finite({key.Angle}, here + ".rotate")) return false;
                timeline.Rotate.push_back({key.Time, key.Angle});
            }
            for (const auto& key : keys.Scale) {
                if (!Finite({key.X, key.Y}, here + ".scale")) return false;
                timeline.Scale.push_back({key.Time, key.X, key.Y});
            }
            animation.Bones.push_back(std::move(timeline));
        }
        for (const auto& [slotName, keys] : record.Slots) {
            const std::string here = where + ".slots." + slotName;
            const SlotData* slot = _data.FindSlot(slotName);
            if (slot == nullptr) return Fail(here, "unknown slot");
            if (!CheckTimes(keys.Color, here + ".color", last) ||
                !CheckTimes(keys.Attachment, here + ".attachment", last)) {
                return false;
            }
            SlotTimeline timeline;
            timeline.Slot = slot->Index;
            for (const auto& key : keys.Color) {
                ColorKey built{key.Time, {}};
                if (!ParseColor(key.Color, here + ".color", built.Color)) return false;
                timeline.Color.push_back(built);
            }
            for (const auto& key : keys.Attachment) timeline.Attachment.push_back({key.Time, key.Name.value_or("")});
            animation.Slots.push_back(std::move(timeline));
        }
        // Must run before the duration is settled, since an event may be the animation's last key.
        if (!CheckTimes(record.Events, where + ".events", last)) return false;
        for (std::size_t i = 0; i < record.Events.size(); ++i) {
            const EventKeyRecord& key = record.Events[i];
            const std::string here = where + ".events[" + std::to_string(i) + "]";
            const EventData* event = _data.FindEvent(key.Name);
            if (event == nullptr) return Fail(here, "undeclared event " + Quoted(key.Name));
            // Members the key leaves out take the declared event's values at load time, so the
            // firing carries its full payload. Its `event` pointer stays valid only while the
            // skeleton data lives.
            AnimationEvent firing{event, key.Time, key.Int.value_or(event->Int), key.Float.value_or(event->Float),
                                  key.String.value_or(event->String)};
            if (!Finite({firing.Float}, here)) return false;
            animation.Events.push_back(std::move(firing));
        }
        if (record.Duration) {
            if (!std::isfinite(*record.Duration) || *record.Duration < 0)
                return Fail(where + ".duration", "must be 0 or more");
            // With a last key at 1.0, a duration of 1.2 is kept and leaves 0.2 seconds after that
            // key, 0.8 is refused, and no duration gives 1.0.
            if (last > *record.Duration) return Fail(where, "a key lies after the duration");
            animation.Duration = *record.Duration;
        } else {
            animation.Duration = last;
        }
        _data.Animations.push_back(std::move(animation));
        return true;
    }

    SkeletonData& _data;
    std::string _error;
};

}  // namespace

SkeletonDataResult SkeletonJson::Read(std::string_view text, std::string name) {
    SkeletonRecord record;
    SkeletonDataResult result;
    if (Json::Result read = Json::Read(text, record, Json::Naming::CamelCase); !read) {
        result.Error = "Skeleton " + name + ": " + read.Error();
    } else {
        auto data = std::make_shared<SkeletonData>();
        // Copied, not moved, because `name` is still needed for the error message below.
        data->Name = name;
        Builder builder(*data);
        if (builder.Build(record)) {
            // Ownership passes on as a pointer to const, so callers cannot change the data through
            // it. On failure Data stays null and the half-built set is freed with `data`.
            result.Data = std::move(data);
        } else {
            result.Error = "Skeleton " + name + ": " + builder.Error();
        }
    }
    // Covers both JSON faults and Builder faults, as either one leaves Data null.
    if (!result) Engine::Log::Error("{0}", result.Error);
    return result;
}

// Logs only its own failure to get the text; once there is text, Read does the logging, so each
// failure is logged once.
SkeletonDataResult SkeletonJson::Load(const Engine::Resources& resources, std::string_view name) {
    auto text = resources.LoadText(name);
    if (!text) {
        SkeletonDataResult result;
        result.Error = "Skeleton " + std::string(name) + ": " + text.Error();
        Engine::Log::Error("{0}", result.Error);
        return result;
    }
    return Read(text.Value(), std::string(name));
}

}  // namespace Skeleton
