// One 720×1280 off-screen frame (SDL's software renderer): 300 sprites of 64×64 pixels at alpha 0.9 and 50
// labels, the labels either drawn from the text cache or rendered by SDL_ttf every frame (the cost the
// cache saves). Two more cases show what costs in software: 128-pixel pictures scaled down to 64, and the
// same frame with untinted sprites (SDL blits alpha-modulated pictures several times slower). The last adds six
// shockwave distortions of the battle's effect sizes (radius 100 to 150 pixels) over the sprites.
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/DistortNormal.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NormalMap.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The constructor does the building and one warm-up frame outside the timing; Frame then draws the
// same unchanged scene again and again.
class Scene {
public:
    Scene(bool cachedText, int pictureSize, float alpha = 0.9f, int shockwaves = 0) : _graphics(_runtime, Settings()) {
        Engine::Log::SetConsole(false);
        Engine::Scene& scene = _runtime.Scenes().PersistentScene();
        auto& camera = scene.CreateNode("Main Camera").AddComponent<Render::Camera>();
        // The size is half the visible height: 12.8 units over 1280 pixels, and so 7.2 units over
        // the 720 across. The position ranges below follow from this.
        camera.SetOrthographicSize(6.4f);  // 100 pixels a unit
        const char* names[] = {"coin", "heart", "medal", "bomb", "police", "joker", "chip_red", "chip_blue"};
        std::uint32_t seed = 12345;
        // A small generator with a fixed seed, so each run and each case gets the same layout. The
        // multiplication wraps at 32 bits by design; the top 24 bits become a fraction from 0 up
        // to but not including 1, shifted to be centred on zero. With range 7.2, a fraction of
        // 0.25 gives -1.8. Shockwaves draw their numbers last, so adding them moves no sprite or
        // label.
        auto next = [&seed](float range) {
            seed = seed * 1664525u + 1013904223u;
            return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * range;
        };
        for (int i = 0; i < 300; ++i) {
            Engine::Node& node = scene.CreateNode("Sprite");
            node.SetLocalPosition({next(7.2f), next(12.8f), 0});
            // Keeps the size on screen the same for both picture sizes: 128-pixel pictures get
            // scale 0.5, 64-pixel ones get 1.
            const float scale = 64.0f / static_cast<float>(pictureSize);
            node.SetLocalScale({scale, scale, 1});
            auto& sprite = node.AddComponent<Render::SpriteRenderer>(Picture(names[i % 8], pictureSize));
            sprite.SetAlpha(alpha);
            // Orders run from 0 to 6 while the pictures repeat every 8, so each order holds a mix
            // of pictures. Labels at 10 and shockwaves at 20 stay above them.
            sprite.SetSortingOrder(i % 7);
        }
        for (int i = 0; i < 50; ++i) {
            Engine::Node& node = scene.CreateNode("Label");
            node.SetLocalPosition({next(6.0f), next(12.0f), 0});
            auto& label = node.AddComponent<Render::TextRenderer>();
            label.SetText("Score " + std::to_string(1000 + i * 37));
            label.SetFontSize(0.3f);
            label.SetSortingOrder(10);
        }
        // One ring texture is shared by the shockwaves, while each of them gets its own material.
        auto ring = Render::NormalMap::Ring(128, 0.6f, 1.0f);
        for (int i = 0; i < shockwaves; ++i) {
            Engine::Node& node = scene.CreateNode("Shockwave");
            node.SetLocalPosition({next(5.0f), next(10.0f), 0});
            // The quad reaches from -1 to 1, so this scale is its half width in units: the sixth
            // wave has 1.5, which is 300 pixels across.
            const float range = 1.0f + 0.1f * static_cast<float>(i);
            node.SetLocalScale({range, range, 1});
            auto& mesh = node.AddComponent<Render::MeshRenderer>();
            mesh.GetMesh().SetVertices({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}});
            mesh.GetMesh().SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            // Two triangles that share the diagonal from the top left corner to the bottom right
            // one.
            mesh.GetMesh().SetTriangles({0, 1, 2, 2, 3, 0});
            mesh.SetSortingOrder(20);
            auto material = std::make_shared<Render::Material>(std::string(Render::DistortNormal::ShaderName));
            material->SetTexture(Render::DistortNormal::MainTexProperty, ring);
            material->SetFloat(Render::DistortNormal::IntensityProperty, 3);
            material->SetColor(Render::DistortNormal::ColorProperty, Render::Color{1, 0.85f, 0.7f, 1});
            material->SetFloat(Render::DistortNormal::ThresholdProperty, 0.05f);
            mesh.SetSharedMaterial(material);
        }
        // Must be set before the frame below, so that the warm-up already runs in the mode to be
        // measured.
        _graphics.GetRenderer().Texts().SetEnabled(cachedText);
        _graphics.System().RenderFrame();  // textures uploaded, cache filled
    }

    void Frame() { _graphics.System().RenderFrame(); }

    // Draws and registers a picture on the first request for its name and size, and later requests
    // find it registered. The size is part of the key, so "coin_64" and "coin_128" stay separate
    // pictures.
    Render::SpritePtr Picture(const std::string& name, int size) {
        const std::string key = name + "_" + std::to_string(size);
        if (_graphics.Sprites().IsPlaceholder(key)) {
            auto texture = Render::PlaceholderArt::Draw(name, {size, size}, _graphics.Fonts());
            _graphics.Sprites().Register(key, Render::Sprite::FromTexture(texture, key));
        }
        return _graphics.Sprites().Get(key);
    }

private:
    // Static because the constructor calls it while the members are still being built.
    static Render::GraphicsSettings Settings() {
        Render::GraphicsSettings settings;
        settings.renderer.target = Render::RenderTarget::Offscreen;
        return settings;
    }

    // Declared before the graphics, which are constructed from it and must be destroyed first.
    Engine::Runtime _runtime;
    Render::Graphics _graphics;
};

void BM_Frame300SpritesCachedLabels(benchmark::State& state) {
    Scene scene(true, 64);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_Frame300SpritesCachedLabels)->Unit(benchmark::kMillisecond);

void BM_Frame300SpritesLabelsRenderedEachFrame(benchmark::State& state) {
    // Differs from the case above in the cache switch alone, so the gap between the two times is
    // what the cache saves.
    Scene scene(false, 64);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_Frame300SpritesLabelsRenderedEachFrame)->Unit(benchmark::kMillisecond);

void BM_Frame300ScaledSpritesCachedLabels(benchmark::State& state) {
    Scene scene(true, 128);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_Frame300ScaledSpritesCachedLabels)->Unit(benchmark::kMillisecond);

void BM_Frame300OpaqueTintSpritesCachedLabels(benchmark::State& state) {
    Scene scene(true, 64, 1.0f);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_Frame300OpaqueTintSpritesCachedLabels)->Unit(benchmark::kMillisecond);

void BM_Frame300SpritesSixShockwaves(benchmark::State& state) {
    // The alpha repeats the default, since it has to be written out to reach the last parameter.
    Scene scene(true, 64, 0.9f, 6);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_Frame300SpritesSixShockwaves)->Unit(benchmark::kMillisecond);

}  // namespace
