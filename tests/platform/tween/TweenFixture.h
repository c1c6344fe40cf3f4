#pragma once
// A runtime with a tween manager; Step drives the tweens directly with exact deltas.
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tween {

using Journal = std::vector<std::string>;

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { Engine::Log::SetConsole(false); }

    void Step(double seconds) { tweens.Step(seconds, seconds); }
    void StepTimes(int count, double seconds) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }

    // A linear tween of a plain float (no target).
    static Handle Linear(float& value, float end, double seconds) {
        return To([&value] { return value; }, [&value](float v) { value = v; }, end, seconds).SetEase(Ease::Linear);
    }

    // Records every callback of a tween in the journal, prefixed with its name.
    Handle& Record(Handle& tween, const std::string& name) {
        return tween
            .OnStart([this, name](Direction d) {
                journal.push_back(name + (d == Direction::Forward ? ".start>" : ".start<"));
            })
            .OnComplete([this, name] { journal.push_back(name + ".complete"); })
            .OnRewind([this, name] { journal.push_back(name + ".rewind"); })
            .OnKill([this, name] { journal.push_back(name + ".kill"); });
    }

    Journal journal;
    Engine::Runtime runtime;
    TweenManager tweens{runtime};
};

}  // namespace Tween
