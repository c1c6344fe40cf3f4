/*
 * Checks how skeleton JSON becomes data objects, using three sources: the shared sample from
 * GiftBox(), short inline texts given to SkeletonJson::Read, and a file in a temporary folder
 * fetched through SkeletonJson::Load. A good read gives a result that tests true and carries Data;
 * a bad one tests false, leaves Data null and puts the reason in Error, which also goes to the
 * log. The bad inputs are rows of a table run through one parameterized test.
 */
#include "SkeletonTestData.h"

#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace Skeleton {
namespace {

using Testing::GiftBox;

TEST(SkeletonJsonTest, ReadsTheSample) {
    auto data = GiftBox();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Name, "Skeletons/gift_box");
    EXPECT_FLOAT_EQ(data->DefaultMix, 0.2f);
    ASSERT_EQ(data->Bones.size(), 5u);
    const BoneData* price = data->FindBone("price_ctrl");
    ASSERT_NE(price, nullptr);
    // Parent is an index into Bones, so 0 means the first bone of the file.
    EXPECT_EQ(price->Parent, 0);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(price->Setup, (BonePose{0.5f, 1, 90, 2, 1}));
    EXPECT_EQ(data->FindBone("lid")->Parent, data->FindBone("box")->Index);
    ASSERT_EQ(data->Slots.size(), 3u);
    EXPECT_EQ(data->FindSlot("sparkle")->Attachment, "");
    // "default" comes first whatever the file's order.
    ASSERT_EQ(data->Skins.size(), 2u);
    EXPECT_EQ(data->Skins[0].Name(), "default");
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->Duration, 1.0f);
    // A duration of zero is valid; negative ones are refused, as the NegativeDuration case shows.
    EXPECT_FLOAT_EQ(data->FindAnimation("flash")->Duration, 0.0f);

    const Animation* open = data->FindAnimation("action_in");
    ASSERT_EQ(open->Events.size(), 1u);
    const AnimationEvent& spawn = open->Events[0];
    // Pointers are compared: the key refers to the very definition held by the data, not to a copy
    // of it.
    EXPECT_EQ(spawn.Data, data->FindEvent("boosters_spawn"));
    EXPECT_EQ(spawn.Int, 3);                                           // the key's own value over the definition's 1
    EXPECT_EQ(data->FindAnimation("idle")->Events[1].String, "tock");  // the definition's default
}

TEST(SkeletonJsonTest, DurationDefaultsToTheLastKey) {
    // Neither "duration" nor "defaultMix" is given. The duration comes from the latest key of any
    // kind: the rotate key lies at 0.25 and the event at 0.75, so the result is 0.75. The mix
    // falls back to StandardMix.
    auto result = SkeletonJson::Read(R"({"bones": [{"name": "root"}], "events": {"hit": {}},
        "animations": {"swing": {"bones": {"root": {"rotate": [{"time": 0.25, "angle": 5}]}},
                                 "events": [{"time": 0.75, "name": "hit"}]}}})",
                                     "swing");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_FLOAT_EQ(result.Data->FindAnimation("swing")->Duration, 0.75f);
    EXPECT_FLOAT_EQ(result.Data->DefaultMix, SkeletonData::StandardMix);
}

TEST(SkeletonJsonTest, LoadsAResourceByName) {
    const TestKit::TempFolder root{"skeleton"};
    // The file carries the .json extension but the resource name does not; Load is asked for
    // "Skeletons/gift_box" and has to find this file.
    root.Write("Skeletons/gift_box.json", Testing::SampleText());
    Engine::Resources resources(root);

    auto loaded = SkeletonJson::Load(resources, "Skeletons/gift_box");
    ASSERT_TRUE(loaded) << loaded.Error;
    EXPECT_NE(loaded.Data->FindAnimation("action_in"), nullptr);

    // Capturing starts only after the good load, so an error found in the log comes from the
    // missing resource.
    Engine::LogCapture log(Engine::LogLevel::Error);
    auto missing = SkeletonJson::Load(resources, "Skeletons/nothing");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error.find("Skeletons/nothing"), std::string::npos) << missing.Error;
    EXPECT_TRUE(log.Contains("Skeletons/nothing"));
}

// One row of the table of bad inputs. The name also becomes the end of the gtest name, so it must
// be unique and hold only letters, digits or underscores.
struct BadCase {
    const char* name;
    const char* text;
    const char* error;  // part of the message
};

class BadSkeletonTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSkeletonTest, GivesAClearErrorAndLogsIt) {
    const BadCase& bad = GetParam();
    // The capture must exist before Read, which logs while it runs. Further down the whole Error
    // text is looked up in the log, so the caller and the log have to get the same message.
    Engine::LogCapture log(Engine::LogLevel::Error);
    SkeletonDataResult result = SkeletonJson::Read(bad.text, "Skeletons/bad");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Data, nullptr);
    EXPECT_NE(result.Error.find("Skeleton Skeletons/bad: "), std::string::npos) << result.Error;
    EXPECT_NE(result.Error.find(bad.error), std::string::npos) << result.Error;
    EXPECT_TRUE(log.Contains(result.Error));
}

// A macro and not a constant, because adjacent string literals join only at compile time. It
// supplies a valid bone list, so that a case fails for its own fault and not for having no bones.
#define ROOT R"("bones": [{"name": "root"}])"

// Messages lead with the path to the fault. In KeysOutOfOrder the times are 1 and then 0.5, so the
// second key is blamed, as rotate[1]. In KeyAfterDuration a key at 1 exceeds the stated 0.5: a
// written duration is not stretched to fit its keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSkeletonTest,
    ::testing::Values(
        BadCase{"Syntax", R"({"bones": [)", "line 1"}, BadCase{"NotAnObject", R"([1, 2])", "expected object"},
        BadCase{"WrongKind", R"({"bones": [{"name": "root", "x": "left"}]})", "expected number"},
        BadCase{"NoBones", R"({"bones": []})", "at least one bone"},
        BadCase{"NamelessBone", R"({"bones": [{"x": 1}]})", "bones[0]: bone without a name"},
        BadCase{"DuplicateBone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "duplicate bone \"a\""},
        BadCase{"ParentDeclaredLater", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
                "parent \"b\" is not a bone declared before it"},
        BadCase{"SlotOnUnknownBone", "{" ROOT R"(, "slots": [{"name": "s", "bone": "arm"}]})", "unknown bone \"arm\""},
        BadCase{"BadColour", "{" ROOT R"(, "slots": [{"name": "s", "bone": "root", "color": "#12"}]})",
                "slots[0].color: not a colour"},
        BadCase{"SkinOfUnknownSlot", "{" ROOT R"(, "skins": {"red": {"hat": {"hat": "hat_red"}}}})",
                "skins.red: unknown slot \"hat\""},
        BadCase{"TimelineOfUnknownBone", "{" ROOT R"(, "animations": {"run": {"bones": {"leg": {}}}}})",
                "animations.run.bones.leg: unknown bone"},
        BadCase{"KeysOutOfOrder",
                "{" ROOT R"(, "animations": {"run": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
                "animations.run.bones.root.rotate[1]: keys out of time order"},
        BadCase{"NegativeTime",
                "{" ROOT R"(, "animations": {"run": {"bones": {"root": {"translate": [{"time": -1}]}}}}})",
                "time must be 0 or more"},
        BadCase{"UndeclaredEvent", "{" ROOT R"(, "animations": {"run": {"events": [{"time": 0, "name": "boom"}]}}})",
                "animations.run.events[0]: undeclared event \"boom\""},
        BadCase{"KeyAfterDuration",
                "{" ROOT R"(, "animations": {"run": {"duration": 0.5, "bones": {"root": {"rotate": [{"time": 1}]}}}}})",
                "a key lies after the duration"},
        BadCase{"NegativeDuration", "{" ROOT R"(, "animations": {"run": {"duration": -1}}})",
                "animations.run.duration: must be 0 or more"},
        BadCase{"NegativeMix", "{" ROOT R"(, "defaultMix": -0.5})", "defaultMix: must be 0 or more"}),
    [](const auto& param) { return std::string(param.param.name); });

#undef ROOT

}  // namespace
}  // namespace Skeleton
