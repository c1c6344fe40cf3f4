// The widget layouts and the widgets made from layout data: every layout under Layouts/Widgets instantiates,
// the particle attractor, the water flares and the atlas loader.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Meta/MetaGame.h"
#include "core/Widgets/Particles/ParticleSystem.h"
#include "core/Widgets/Particles/ParticleToTarget.h"
#include "core/Widgets/WaterView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injectable.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// Layouts written by a test live in their own temporary folder and are read by the fixture's
// loader, while ui.Loader() reads the game's config folder. Both build under ui.Root(), and the
// fixture's loader shares the harness's component registry. Member order matters: tweens and the
// loader are built from ui and, declared after it, are destroyed before it.
class WidgetLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        loader = std::make_unique<UI::LayoutLoader>(folder, ui.Registry());
        ui.Step();  // the canvas is placed on the screen
    }

    // Writes the JSON as name.json, then loads it by the bare name. The stream is a temporary that
    // dies at the end of its statement, so the file is flushed and closed before the loader reads
    // it. Keep the write and the load as two statements.
    UI::LayoutResult Make(const std::string& name, const std::string& json, UI::InstantiateOptions options = {}) {
        std::ofstream(folder / (name + ".json")) << json;
        return loader->Instantiate(name, ui.Root(), options);
    }

    const TestKit::TempFolder folder{"widgets"};
    UI::UiHarness ui{TIDEWELL_CONFIG_DIR};
    Tween::TweenManager tweens{ui.GetRuntime()};
    std::unique_ptr<UI::LayoutLoader> loader;
};

TEST_F(WidgetLayoutTest, EveryWidgetLayoutInstantiates) {
    const fs::path config = TIDEWELL_CONFIG_DIR;
    std::vector<std::string> names;
    // A layout's name is its path relative to the config folder, without the extension and with
    // forward slashes: Layouts/Widgets/Sub/Box.json becomes "Layouts/Widgets/Sub/Box". Subfolders
    // are included, and files with another extension are skipped.
    for (const auto& entry : fs::recursive_directory_iterator(config / "Layouts" / "Widgets")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        fs::path name = fs::relative(entry.path(), config);
        name.replace_extension();
        names.push_back(name.generic_string());
    }
    // With no names the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        auto made = ui.Loader().Instantiate(name, ui.Root());
        // An expectation, not an assertion, so one broken layout is reported by name and the
        // others are still tried.
        EXPECT_TRUE(made) << name << ": " << made.Error();
        ui.Step();
    }
}

TEST_F(WidgetLayoutTest, ParticlesArriveAtTheTargetAsTheirLifeEnds) {
    // The target path is relative to the node that carries the component, so "../Target" is its
    // sibling. The particle node is moved and scaled by 2, which makes its local space differ from
    // world space; an attractor that mixed the two up would miss the positions checked below.
    auto made = Make("Attract", R"({
        "name": "Effect",
        "children": [
          { "name": "Target", "anchoredPosition": [300, 0] },
          { "name": "Particles", "anchoredPosition": [-100, 50], "scale": [2, 2],
            "components": { "ParticleSystem": { "startLifetime": 0.5, "burstCount": 20 },
                            "ParticleToTarget": { "Target": "../Target", "system": "" } } }
        ] })");
    ASSERT_TRUE(made) << made.Error();
    Engine::Node& particles = *made.Root()->FindChild("Particles");
    Engine::Node& target = *made.Root()->FindChild("Target");
    auto& system = *particles.GetComponent<ParticleSystem>();
    auto& attract = *particles.GetComponent<ParticleToTarget>();

    // Each frame the offset from the target shrinks by remaining / start lifetime.
    const Engine::Vector3 start = particles.WorldPosition();
    // Both ends are read before the first step, while the particles have not yet been pulled.
    const Engine::Vector3 goal = target.WorldPosition();
    const float frame = 1.0f / static_cast<float>(Engine::Time::TargetFrameRate());
    float shrink = 1;
    for (int i = 1; i <= 10; ++i) {
        ui.Step();
        // The factors multiply because each frame shrinks the offset left by the frame before. At
        // 60 frames a second the first factor is (0.5 - 1/60) / 0.5 = 0.967, and after ten frames
        // the product is about 0.12, so some 12% of the starting offset remains.
        shrink *= (0.5f - static_cast<float>(i) * frame) / 0.5f;
    }
    ASSERT_EQ(attract.count, 20);
    std::vector<Particle> buffer(20);
    ASSERT_EQ(system.GetParticles(buffer), 20u);
    // Particle positions are local to their node, so they are brought to world space before being
    // compared with the target.
    const Engine::Vector3 world = particles.TransformPoint(buffer[0].position);
    EXPECT_NEAR(world.x, goal.x - (goal.x - start.x) * shrink, 0.05f);
    EXPECT_NEAR(world.y, goal.y - (goal.y - start.y) * shrink, 0.05f);
    // Ten frames have passed already, so another 0.5 s outlasts the 0.5 s lifetime.
    ui.RunFor(0.5);
    EXPECT_EQ(system.ParticleCount(), 0u) << "all arrived and died";
    EXPECT_EQ(attract.count, 0);
}

// Bursts 1200 particles against a limit of 1000. The 5 s lifetime keeps them all alive over the
// two frames, so index 999 is the last one moved and index 1000 the first one left alone. The
// target lies to the right, so a moved particle has a positive x, and an untouched one still has
// exactly 0.
TEST_F(WidgetLayoutTest, AtMostAThousandParticlesAreMoved) {
    auto made = Make("Many", R"({
        "name": "Effect",
        "children": [
          { "name": "Target", "anchoredPosition": [300, 0] },
          { "name": "Particles",
            "components": { "ParticleSystem": { "startLifetime": 5, "burstCount": 1200 },
                            "ParticleToTarget": { "Target": "../Target", "system": "" } } }
        ] })");
    ASSERT_TRUE(made) << made.Error();
    Engine::Node& particles = *made.Root()->FindChild("Particles");
    ui.Step(2);
    EXPECT_EQ(particles.GetComponent<ParticleToTarget>()->count, 1000);
    std::vector<Particle> all(1200);
    ASSERT_EQ(particles.GetComponent<ParticleSystem>()->GetParticles(all), 1200u);
    EXPECT_GT(all[999].position.x, 0) << "moved";
    EXPECT_EQ(all[1000].position.x, 0) << "beyond the buffer: left where it was";
}

class WaterTest : public WidgetLayoutTest {
protected:
    // Binds the model first, starts the container, then loads the layout. The injection runs in
    // the beforeActivate hook, so WaterView has its MetaGame by the time the nodes become active
    // and it decides whether to animate.
    UI::LayoutResult MakeWater(bool hasAnimations) {
        auto meta = std::make_shared<Meta::MetaGame>();
        meta->HasAnimations = hasAnimations;
        container.BindInstance(meta);
        container.Start();
        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(container, root); };
        return Make("Water", R"({
            "name": "Water",
            "components": { "WaterView": { "_flaresObject": "Flares", "_flares1": "Flares/One", "_flares2": "Flares/Two" } },
            "children": [ { "name": "Flares", "anchoredPosition": [0, 100], "children": [
                { "name": "One", "components": { "Image": {} } },
                { "name": "Two", "components": { "Image": {} } } ] } ] })",
                    options);
    }
    float Alpha(const UI::LayoutResult& made, const char* path) const {
        return made.Root()->Find(path)->GetComponent<UI::Image>()->Alpha();
    }
    float FlaresY(const UI::LayoutResult& made) const {
        return made.Root()->Find("Flares")->GetComponent<UI::RectTransform>()->AnchoredPosition().y;
    }

    Inject::Container container;
};

TEST_F(WaterTest, FlaresPulseAndDriftWhereTheModelAnimates) {
    auto made = MakeWater(true);
    ASSERT_TRUE(made) << made.Error();
    ui.Step();
    EXPECT_TRUE(made.RootComponent<WaterView>()->FlaresStarted());
    ui.RunFor(2);
    EXPECT_NEAR(Alpha(made, "Flares/One"), 0.75f, 0.02f);  // half way from 1 to 0.5
    EXPECT_NEAR(Alpha(made, "Flares/Two"), 0.61f, 0.02f);  // half way from 0.4 to 0.82
    // The drift covers 213 units in 16 s, so after 2 s the flares are 26.6 lower, at about 73.4.
    // The tolerance of 1 is worth about 0.075 s of drift, which absorbs the extra step and frame
    // rounding.
    EXPECT_NEAR(FlaresY(made), 100 - 213.0f * 2 / 16, 1);
    ui.RunFor(4);  // 6 s: on the way back
    // One fade takes 4 s, so 6 s is half way through the return and gives the same alpha as 2 s
    // did.
    EXPECT_NEAR(Alpha(made, "Flares/One"), 0.75f, 0.02f);
    ui.RunFor(10.5);  // 16.5 s: the drift started again from the top
    // Only 0.5 s of the second drift has passed: 100 - 6.7 = 93.3. Without the restart the value
    // would be far below 0.
    EXPECT_NEAR(FlaresY(made), 100 - 213.0f * 0.5f / 16, 1);
}

TEST_F(WaterTest, StillWaterWithoutAnimations) {
    auto made = MakeWater(false);
    ASSERT_TRUE(made) << made.Error();
    ui.RunFor(2);
    EXPECT_FALSE(made.RootComponent<WaterView>()->FlaresStarted());
    EXPECT_EQ(Alpha(made, "Flares/One"), 1);
    EXPECT_EQ(FlaresY(made), 100);
}

TEST_F(WidgetLayoutTest, AtlasLoaderFetchesEverySpriteOfItsAtlases) {
    auto& sprites = ui.GetGraphics().Sprites();
    // The check is on the growth of the cache, so sprites cached earlier do not matter. Two names
    // in one atlas and one in the other make 3, and no frame is run between loading and checking.
    const std::size_t before = sprites.CachedCount();
    auto made = Make("Atlases", R"({
        "name": "Preload",
        "components": { "SpriteAtlasesLoader": { "_atlases": [
            { "name": "Lobby", "sprites": ["atlas_test_a", "atlas_test_b"] },
            { "name": "Game", "sprites": ["atlas_test_c"] } ] } } })");
    ASSERT_TRUE(made) << made.Error();
    EXPECT_EQ(sprites.CachedCount(), before + 3);
}

}  // namespace
}  // namespace Tidewell
