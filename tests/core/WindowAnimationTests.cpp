#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Windows/AlertWindow.h"
#include "core/Windows/AlertWindowOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

// One frame of a window's animation: its x and y scale and its group's alpha after the frame.
struct Sample {
    float scale;
    float alpha;
    bool done;
};

// The standard window alone on a canvas, its show and hide stepped frame by frame at 60 frames a second,
// with the game's time scale at 0 as in a paused battle.
class WindowAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        UI::LayoutResult made = _ui.Loader().Instantiate("Layouts/Windows/AlertWindow", _ui.Root());
        ASSERT_TRUE(made) << made.Error();
        window = made.RootComponent<AlertWindow>();
        window->Initialize(std::make_shared<AlertWindowOptions>());
        Engine::Time::SetTimeScale(0);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        Engine::Log::SetConsole(true);
    }

    // Frame n (1-based) ends at n / 60 s.
    template <class Start>
    std::vector<Sample> Run(Start start, int frames) {
        bool done = false;
        start([&done] { done = true; });
        std::vector<Sample> samples;
        for (int i = 0; i < frames; ++i) {
            _ui.Step();
            Engine::Node& node = window->GetNode();
            EXPECT_FLOAT_EQ(node.LocalScale().x, node.LocalScale().y);
            samples.push_back({node.LocalScale().x, node.GetComponent<UI::CanvasGroup>()->Alpha(), done});
        }
        return samples;
    }
    static int FirstDone(const std::vector<Sample>& samples) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (samples[i].done) return static_cast<int>(i) + 1;
        return -1;
    }

    AlertWindow* window = nullptr;

private:
    UI::UiHarness _ui{TIDEWELL_CONFIG_DIR};
    Tween::TweenManager _tweens{_ui.GetRuntime()};
};

TEST_F(WindowAnimation, ShowPopsPastFullSizeAndSettles) {
    auto samples = Run([this](auto done) { window->Show(done); }, 24);
    // 0.7 -> 1.03 with alpha 0.1 -> 1 by 0.13 s (in frame 8), 0.98 by 0.21 s (in frame 13), 1 at 0.29 s; the
    // extremes show in the frames just before or after those times.
    EXPECT_LT(samples[0].scale, 0.8f);
    EXPECT_FLOAT_EQ(samples[7].alpha, 1.0f);
    EXPECT_LT(samples[6].alpha, 1.0f);
    auto byScale = [](const Sample& a, const Sample& b) { return a.scale < b.scale; };
    auto peak = std::max_element(samples.begin(), samples.begin() + 12, byScale);
    EXPECT_TRUE(peak - samples.begin() == 6 || peak - samples.begin() == 7) << peak - samples.begin();
    EXPECT_NEAR(peak->scale, 1.03f, 0.005f);
    auto dip = std::min_element(samples.begin() + 8, samples.end(), byScale);
    EXPECT_TRUE(dip - samples.begin() == 11 || dip - samples.begin() == 12) << dip - samples.begin();
    EXPECT_NEAR(dip->scale, 0.98f, 0.005f);
    EXPECT_EQ(FirstDone(samples), 18);  // 0.29 s falls in frame 18
    EXPECT_FLOAT_EQ(samples.back().scale, 1.0f);
}

TEST_F(WindowAnimation, HideSwellsThenShrinksAway) {
    Run([this](auto done) { window->Show(done); }, 24);
    auto samples = Run([this](auto done) { window->Hide(done); }, 20);
    // 1 -> 1.03 by 0.1 s (frame 6), then 0.7 with alpha 0 by 0.216 s (frame 13).
    EXPECT_NEAR(samples[5].scale, 1.03f, 0.001f);
    EXPECT_FLOAT_EQ(samples[5].alpha, 1.0f);
    EXPECT_EQ(FirstDone(samples), 13);
    EXPECT_FLOAT_EQ(samples[12].scale, 0.7f);
    EXPECT_FLOAT_EQ(samples[12].alpha, 0.0f);
}

TEST_F(WindowAnimation, HideDuringTheShowTakesOverFromIt) {
    bool shown = false;
    window->Show([&] { shown = true; });
    auto samples = Run([this](auto done) { window->Hide(done); }, 20);
    EXPECT_FALSE(shown);
    EXPECT_EQ(FirstDone(samples), 13);
    EXPECT_FLOAT_EQ(samples.back().scale, 0.7f);
}

}  // namespace
}  // namespace Tidewell
