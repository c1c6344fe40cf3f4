/*
 * Sets up a complete runtime, renderer and main camera for each test, so a test body can add
 * nodes, call Frame() and compare single pixels. The fixture's constructor turns a target and an
 * assets folder into settings, then puts a tagged camera in the persistent scene, where CreateNode
 * also places test nodes. The colour and sprite helpers supply flat content whose expected pixels
 * can be worked out by hand.
 */
#pragma once
// A runtime with an off-screen target and a camera that shows 2×2 world units on 200×200 pixels
// (100 pixels a unit, the world's origin at the centre), for tests that look at what was drawn.
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Render::Testing {

inline Color32 Red() { return {255, 0, 0, 255}; }
inline Color32 Green() { return {0, 255, 0, 255}; }
inline Color32 Blue() { return {0, 0, 255, 255}; }
inline Color32 Backdrop() { return {0, 0, 0, 255}; }

// Close enough: blending and filtering move channels by a few steps.
inline bool Near(Color32 a, Color32 b, int tolerance = 24) {
    // Alpha is not compared. At the default tolerance a channel of 231 still matches 255, while
    // 230 does not.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A sprite of one colour, `units` world units square at 10 pixels a unit.
inline SpritePtr SolidSprite(Color32 color, float units = 1, Vector2 pivot = {0.5f, 0.5f}) {
    // The fraction is cut off, so units must be at least 0.1 to give a pixel. One unit makes a
    // 10-pixel texture that covers 100 screen pixels, and point filtering keeps its edges sharp at
    // that scale.
    const int pixels = static_cast<int>(units * 10);
    auto texture = Texture::Create(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) texture->SetPixel(x, y, color);
    }
    texture->SetFilter(Texture::Filter::Point);
    return Sprite::Create(texture, {0, 0, pixels, pixels}, pivot, 10);
}

class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int Size = 200;

    explicit OffscreenTest(RenderTarget target = RenderTarget::Offscreen, std::filesystem::path assets = {})
        : _graphics(_runtime, Settings(target, std::move(assets))) {
        // The layer registry is static and outlives a fixture, so it is reset here and in the
        // destructor to keep one test's layers out of the next.
        SortingLayers::Reset();
        Engine::Node& node = Persistent().CreateNode("Main Camera");
        node.SetTag(std::string(Camera::MainTag));
        _camera = &node.AddComponent<Camera>();
        _camera->SetOrthographicSize(1);
        _camera->SetBackgroundColor(Color::Black());
    }
    ~OffscreenTest() override { SortingLayers::Reset(); }

    // Static because the constructor calls it while _graphics is still being initialised.
    static GraphicsSettings Settings(RenderTarget target, std::filesystem::path assets) {
        GraphicsSettings settings;
        settings.renderer.target = target;
        settings.renderer.width = Size;
        settings.renderer.height = Size;
        settings.renderer.fitToScreen = false;
        settings.assetsFolder = std::move(assets);
        return settings;
    }

    Engine::Scene& Persistent() { return _runtime.Scenes().PersistentScene(); }
    Engine::Node& CreateNode(const std::string& name, Engine::Vector3 position = {}) {
        Engine::Node& node = Persistent().CreateNode(name);
        node.SetLocalPosition(position);
        return node;
    }
    Image Frame() { return _graphics.System().CaptureFrame(); }

    // Must stay declared before _graphics, which is constructed from it and has to be destroyed
    // first.
    Engine::Runtime _runtime{Engine::TimingMode::Virtual};
    Graphics _graphics;
    Camera* _camera = nullptr;
};

}  // namespace Render::Testing
