#pragma once
// The sample skeleton beside these tests, and a notice journal for animation states.
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Skeleton::Testing {

inline std::string SampleText() {
    // Found from the source tree, not __FILE__: the compiler may be given a relative path.
    std::ifstream file(std::filesystem::path(TIDEWELL_CONFIG_DIR).parent_path() /
                       "tests/platform/skeleton/gift_box.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::shared_ptr<const SkeletonData> GiftBox() {
    static const std::shared_ptr<const SkeletonData> data = [] {
        SkeletonDataResult result = SkeletonJson::Read(SampleText(), "Skeletons/gift_box");
        EXPECT_TRUE(result) << result.Error;
        return result.Data;
    }();
    return data;
}

// Writes down every notice of a state as "start:idle", "complete:idle", "end:idle", "event:tick".
class Journal {
public:
    explicit Journal(AnimationState& state) {
        _subscriptions.push_back(
            state.Start.Add([this](TrackEntry& e) { _lines.push_back("start:" + e.AnimationName()); }));
        _subscriptions.push_back(
            state.Complete.Add([this](TrackEntry& e) { _lines.push_back("complete:" + e.AnimationName()); }));
        _subscriptions.push_back(
            state.End.Add([this](TrackEntry& e) { _lines.push_back("end:" + e.AnimationName()); }));
        _subscriptions.push_back(
            state.EventRaised.Add([this](const AnimationEvent& e) { _lines.push_back("event:" + e.Data->Name); }));
    }
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    std::vector<std::string> _lines;
    std::vector<Engine::Connection> _subscriptions;
};

using Lines = std::vector<std::string>;

}  // namespace Skeleton::Testing
