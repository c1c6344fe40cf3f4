#pragma once
// A small world for the piece views: a virtual-time runtime at 100 frames a second (a fixed step every
// other frame), the render layer off screen with an orthographic camera over a "Field" node, tweens, the
// real audio player on a silent device with every effect recorded, the delivered fall physics, and the
// views made from their layouts in config/Layouts/Board. A registry stand-in plays the field view's part
// in removals: its wrapper drops the entry before it passes the completion on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board_view/BaseElementView.h"
#include "core/Audio/AudioPlayer.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/Settings/GameSettings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/BoardScene.h"
#include "tests/support/RecordedAudio.h"
#include "tests/support/Shots.h"
#include "tests/support/UiHarness.h"

namespace Tidewell::Game::Testing {

using Tidewell::Testing::SilentAudioPlayer;
using Tidewell::Testing::UseBoardClock;

using Tidewell::Testing::RecordedAudio;

// The field view's registry of piece views, as far as removals see it.
class ViewRegistry {
public:
    void Add(int key, BaseElementView& view) { _views[key] = &view; }
    bool Has(int key) const { return _views.count(key) != 0; }

    // What the field view hands a view: drops the entry, then answers the board. Counts the answers and
    // notes whether the entry was still there when the board heard back.
    std::function<void()> Wrap(int key) {
        return [this, key] {
            _views.erase(key);
            ++answers[key];
            registeredAtAnswer[key] = Has(key);
        };
    }

    std::map<int, int> answers;
    std::map<int, bool> registeredAtAnswer;

private:
    std::map<int, BaseElementView*> _views;
};

class PieceViews : public ::testing::Test {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 760;

    PieceViews() {
        UseBoardClock();
        Engine::Node& project = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Project");
        auto player = SilentAudioPlayer(project);
        audio = std::make_shared<RecordedAudio>(player);
        // The delivered fall physics (Config/Game).
        settings->Gravity = 25;
        settings->BounceCoeff = 0.3F;
        settings->MinVelocity = 2;
        settings->MaxVelocity = 12;

        Engine::Node& cameraNode = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Main Camera");
        cameraNode.SetTag(std::string(Render::Camera::MainTag));
        auto& camera = cameraNode.AddComponent<Render::Camera>();
        camera.SetOrthographicSize(static_cast<float>(Height) / 200);  // 100 pixels a unit
        camera.SetBackgroundColor(Render::Color{0.16F, 0.42F, 0.62F, 1});
        field = &ui.GetRuntime().Scenes().PersistentScene().CreateNode("Field");
    }

    void Step(int frames = 1) { ui.Step(frames); }
    // One fixed step is two frames here.
    void Physics(int steps = 1) { ui.Step(2 * steps); }

    // A view from its layout under the field, given its dependencies before it wakes.
    template <class T>
    T& Make(const std::string& layout, Engine::Vector3 at = {}) {
        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) {
            if (auto* view = root.GetComponent<BaseElementView>()) view->SetDependencies(settings, audio, resources);
        };
        UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/" + layout, *field, options);
        EXPECT_TRUE(made.Ok()) << made.Error();
        T* view = made.template RootComponent<T>();
        if (view == nullptr) throw std::runtime_error("no view in " + layout);
        view->GetNode().SetLocalPosition(at);
        return *view;
    }

    void Save(const std::string& name) {
        EXPECT_TRUE(ui.SavePng(Tidewell::Testing::ShotsFolder("board_view") / name).Ok());
    }

    UI::UiHarness ui{TIDEWELL_CONFIG_DIR, Width, Height};
    Tween::TweenManager tweens{ui.GetRuntime()};
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::shared_ptr<RecordedAudio> audio;
    std::shared_ptr<Engine::Resources> resources = std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR);
    Engine::Node* field = nullptr;
    ViewRegistry registry;
};

}  // namespace Tidewell::Game::Testing
