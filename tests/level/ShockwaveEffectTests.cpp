/*
 * Checks the distortion ring drawn around battle effects at three levels: the component alone, the
 * effects built by the scene's installer, and the finished picture. The component owns a material
 * and writes its values there each frame, so tests step a frame between a change and its check.
 * The picture test compares screenshots with the rings on, neutral and switched off, and accepts
 * differences only inside the rings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "level/Effects/BaseEffect.h"
#include "level/Effects/EarthWave.h"
#include "level/Effects/FireExplostion.h"
#include "level/Effects/ShockwaveEffect.h"
#include "level/Scene/BattleViewsInstaller.h"
#include "level/Scene/GameScene.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/inject/Container.h"
#include "platform/render/Camera.h"
#include "platform/render/DistortNormal.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/level/HeroBattleFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using Render::DistortNormal;

TEST_F(HeroBattle, TheShockwaveGivesItsRendererADistortionMaterialAndKeepsItsValuesThereEveryFrame) {
    Engine::Node& node = Field().CreateChild("Wave");
    // The renderer is added before the effect, because the material is made when the effect is
    // enabled and is put on the renderer then.
    auto& mesh = node.AddComponent<Render::MeshRenderer>();
    auto& shockwave = node.AddComponent<Game::ShockwaveEffect>();
    // Holding the first material keeps it alive, so the comparison after enabling again cannot be
    // fooled by a new object at the same address.
    const std::shared_ptr<Render::Material> material = shockwave.GetMaterial();
    ASSERT_NE(material, nullptr) << "made when enabled";
    EXPECT_EQ(material->ShaderName(), "Effects/DistortNormal");
    EXPECT_EQ(mesh.SharedMaterial(), material);
    EXPECT_EQ(shockwave.GetMeshRenderer(), &mesh);
    EXPECT_EQ(shockwave.GetSpriteRenderer(), nullptr);
    EXPECT_EQ(shockwave.Intensity(), 3);
    EXPECT_EQ(shockwave.GetColor(), Render::Color::White());

    auto normals = Render::Texture::Create(2, 2);
    shockwave.SetNormalMap(normals);
    shockwave.SetNormalThreshold(0.25f);
    shockwave.SetSortingLayer(Render::SortingLayers::UiId);
    shockwave.SetOrderInLayer(7);
    // Setters only store values; the frame copies them to the material and the renderer. The
    // fractions used here are exact in binary, so plain equality holds.
    Step();
    EXPECT_EQ(material->GetTexture("_MainTex"), normals);
    EXPECT_EQ(material->GetFloat("_Intensity"), 3);
    EXPECT_EQ(material->GetColor("_Color"), Render::Color::White());
    EXPECT_EQ(material->GetFloat("_Threshold"), 0.25f);
    EXPECT_EQ(mesh.SortingLayerId(), Render::SortingLayers::UiId);
    EXPECT_EQ(mesh.SortingOrder(), 7);

    // A change shows in the next frame, and a material put on the renderer from outside is replaced.
    shockwave.SetIntensity(0.5f);
    shockwave.SetColor(Render::Color{1, 0.5f, 0.25f, 0.75f});
    // The effect puts its own material back in the next frame, so code that wants another look has
    // to go through the effect's setters.
    mesh.SetSharedMaterial(std::make_shared<Render::Material>("Sprites/Default"));
    Step();
    EXPECT_EQ(mesh.SharedMaterial(), material);
    EXPECT_EQ(material->GetFloat("_Intensity"), 0.5f);
    EXPECT_EQ(material->GetColor("_Color"), (Render::Color{1, 0.5f, 0.25f, 0.75f}));

    // Enabled again: a new material.
    shockwave.SetEnabled(false);
    shockwave.SetEnabled(true);
    EXPECT_NE(shockwave.GetMaterial(), material);
    EXPECT_EQ(mesh.SharedMaterial(), shockwave.GetMaterial());
}

// A sprite renderer is found but does not count as a place for the material, so GetMaterial stays
// null even after frames have run.
TEST_F(HeroBattle, AShockwaveWithoutAMeshRendererMakesNoMaterial) {
    Engine::Node& node = Field().CreateChild("Bare");
    auto& sprite = node.AddComponent<Render::SpriteRenderer>();
    auto& shockwave = node.AddComponent<Game::ShockwaveEffect>();
    Step(2);
    EXPECT_EQ(shockwave.GetMaterial(), nullptr);
    EXPECT_EQ(shockwave.GetSpriteRenderer(), &sprite);
}

// Both effects of the scene carry the distortion on their template, over their range circle.
TEST_F(HeroBattle, EachEffectOfTheSceneCarriesAShockwaveAsWideAsItsRange) {
    // The container is separate from the scene's own. The game and the random source are bound
    // before the installer and the start, as the effects are built from it.
    Inject::Container container;
    container.BindInstance(game);
    container.BindInstance(random);
    Game::BattleViewsInstaller::InstallBindings(container, Field().GetScene(), "Battle");
    container.Start();

    auto explosion = std::make_shared<Game::FireExplostion>();
    explosion->Range = 1.2f;
    auto wawe = std::make_shared<Game::EarthWave>();
    wawe->Range = 1.5f;
    // Each record comes with the range and tint expected of it: the explosion is tinted, the earth
    // wave is left white.
    const std::tuple<std::shared_ptr<Game::BaseEffectData>, float, Render::Color> records[] = {
        {explosion, 1.2f, Game::BattleViewsInstaller::ExplosionShockwaveColor}, {wawe, 1.5f, Render::Color::White()}};
    for (const auto& [record, range, color] : records) {
        SCOPED_TRACE(record == explosion ? "explosion" : "earth wave");
        Game::BaseEffect* effect = container.Resolve<Game::BaseEffect::Factory>()->Create(record);
        ASSERT_NE(effect, nullptr);
        // The factory takes no position, so the effect is moved after it is made; the corner below
        // is measured from this point.
        effect->GetNode().SetWorldPosition({1, 2, 0});
        Step(2);
        auto* shockwave = effect->GetNode().GetComponentInChildren<Game::ShockwaveEffect>();
        ASSERT_NE(shockwave, nullptr);
        Render::MeshRenderer* mesh = shockwave->GetMeshRenderer();
        ASSERT_NE(mesh, nullptr);
        const std::shared_ptr<Render::Material>& material = mesh->SharedMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->ShaderName(), DistortNormal::ShaderName);
        EXPECT_NE(material->GetTexture("_MainTex"), nullptr);
        EXPECT_EQ(material->GetFloat("_Intensity"), 3);
        EXPECT_EQ(material->GetColor("_Color"), color);
        EXPECT_EQ(material->GetFloat("_Threshold"), Game::BattleViewsInstaller::ShockwaveThreshold);
        EXPECT_EQ(mesh->SortingOrder(), Game::BattleViewsInstaller::ShockwaveOrder);
        // Local (1, 1) lands one range from the centre on both axes, so the mesh is twice the
        // range wide. For the explosion at (1, 2) with range 1.2 that is (2.2, 3.2), for the wave
        // with 1.5 it is (2.5, 3.5).
        const Engine::Vector3 corner = mesh->GetNode().TransformPoint({1, 1, 0});
        EXPECT_NEAR(corner.x, 1 + range, 1e-4);
        EXPECT_NEAR(corner.y, 2 + range, 1e-4);
    }
    container.Dispose();
}

// The real game scene drawn off-screen, its clock stopped, with explosions and an earth wave made by the scene's
// own factory over the hero and its range circle. Kept as screenshots/battle-shockwaves.png.
class ShockwaveScreenshot : public GameSceneFixture {
protected:
    // Set in the constructor because the test framework runs SetUp after it, and the target has to
    // be known by then.
    ShockwaveScreenshot() { target = Render::RenderTarget::Offscreen; }

    void TearDown() override {
        // The time scale is global and the test sets it to zero. TearDown also runs after a failed
        // assertion, so later tests get a running clock.
        Engine::Time::SetTimeScale(1);
        GameSceneFixture::TearDown();
    }

    // Looks at the direct children of the battle node and takes one shockwave from each, which
    // fits effects that carry a single ring.
    std::vector<Game::ShockwaveEffect*> Shockwaves() {
        std::vector<Game::ShockwaveEffect*> found;
        Engine::Node* battle = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->Find("Battle");
        for (Engine::Node* child : battle->Children())
            if (auto* shockwave = child->GetComponentInChildren<Game::ShockwaveEffect>()) found.push_back(shockwave);
        return found;
    }

    // Writes the picture to the test's data folder, copies it to the screenshots folder beside the
    // assets, replacing an older one, and reads it back from the first file. A picture that cannot
    // be read comes back empty.
    Render::Image Capture(const std::string& name) {
        const fs::path file = data.Path() / name;
        EXPECT_TRUE(app->SaveScreenshot(file));
        const fs::path kept = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
        fs::create_directories(kept);
        fs::copy_file(file, kept / name, fs::copy_options::overwrite_existing);
        auto image = Render::Image::Load(file);
        EXPECT_TRUE(image);
        return image ? image.Value() : Render::Image{};
    }
};

TEST_F(ShockwaveScreenshot, TheSceneEffectsDistortTheFieldOnlyInsideTheirRings) {
    Start(OptionsFor(MakeLevel(5)));
    ASSERT_TRUE(Loaded("Game"));
    struct Placed {
        std::shared_ptr<Game::BaseEffectData> record;
        Engine::Vector3 at;
        float range;
    };
    std::vector<Placed> placed;
    // The first entry names std::tuple, which fixes the list's type and lets the others be plain
    // braces.
    for (const auto& [x, y, range] : {std::tuple{-1.5f, 1.5f, 1.0f}, {1.6f, 0.6f, 1.2f}, {0.0f, -1.8f, 0.8f}}) {
        auto explosion = std::make_shared<Game::FireExplostion>();
        explosion->Range = range;
        placed.push_back({explosion, {x, y, 0}, range});
    }
    auto wawe = std::make_shared<Game::EarthWave>();
    wawe->Range = 1.5f;
    // This wave's range circle crosses the first explosion's: the centres are about 2.12 apart and
    // the ranges add up to 2.5. A pixel may therefore belong to more than one ring.
    placed.push_back({wawe, {0.5f, 2.2f, 0}, 1.5f});
    auto factory = Scene().Resolve<Game::BaseEffect::Factory>();
    for (const Placed& effect : placed) {
        Game::BaseEffect* made = factory->Create(effect.record);
        ASSERT_NE(made, nullptr);
        made->GetNode().SetWorldPosition(effect.at);
    }
    app->GetRuntime().RunFrames(2);
    // Stopped at full size: nothing moves between the pictures but what the test changes.
    Engine::Time::SetTimeScale(0);
    app->GetRuntime().RunFrames(1);
    // A missing ring would make the comparison below pass too easily, so each placed effect must
    // have one.
    ASSERT_EQ(Shockwaves().size(), placed.size());

    const Render::Image distorted = Capture("battle-shockwaves.png");
    for (Game::ShockwaveEffect* shockwave : Shockwaves()) {
        shockwave->SetIntensity(0);
        // The explosions' tint would still colour the picture at intensity 0, so it is reset as
        // well.
        shockwave->SetColor(Render::Color::White());
    }
    // The new values reach the materials in this frame; the stopped clock keeps the rest of the
    // picture the same.
    app->GetRuntime().RunFrames(1);
    const Render::Image still = Capture("battle-shockwaves-intensity-0.png");
    // The list is built before the loop starts, so switching nodes off does not disturb the
    // search.
    for (Game::ShockwaveEffect* shockwave : Shockwaves()) shockwave->GetNode().SetActive(false);
    app->GetRuntime().RunFrames(1);
    const Render::Image without = Capture("battle-shockwaves-none.png");
    ASSERT_FALSE(distorted.Empty());
    EXPECT_EQ(still, without) << "intensity 0 and no tint leave the picture as it is";

    Render::Camera* camera = Render::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Turns screen distances into world units, the unit of the ranges.
    const float pixels = camera->PixelsPerUnit();
    int changed = 0, outside = 0;
    for (int y = 0; y < distorted.Height(); ++y) {
        for (int x = 0; x < distorted.Width(); ++x) {
            if (distorted.PixelAt(x, y) == without.PixelAt(x, y)) continue;
            ++changed;
            bool inRing = false;
            for (const Placed& effect : placed) {
                const Render::Vector2 centre = camera->WorldToScreen(effect.at);
                // The half added to x and y measures from the pixel's centre rather than its
                // corner.
                const float distance =
                    std::hypot(static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y) /
                    pixels;
                // Give or take a texel of the ring's map and a pixel.
                const float slack = 2 * effect.range / Game::BattleViewsInstaller::ShockwaveMapSize + 1 / pixels;
                // One ring is enough, and both edges are widened by the slack. The map spans twice
                // the range, so a texel is 2 * range / map size: with range 1, a map of 200 texels
                // and 100 pixels per unit, the slack would be 0.01 + 0.01 = 0.02 units.
                inRing = inRing || (distance >= effect.range * Game::BattleViewsInstaller::ShockwaveInner - slack &&
                                    distance <= effect.range * Game::BattleViewsInstaller::ShockwaveOuter + slack);
            }
            outside += inRing ? 0 : 1;
        }
    }
    // Guards the next check, which would also hold if no ring had been drawn at all.
    EXPECT_GT(changed, 5000) << "the rings show";
    EXPECT_EQ(outside, 0) << "nothing changes off the rings";
}

}  // namespace
}  // namespace Tidewell::Testing
