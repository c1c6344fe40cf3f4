/*
 * A test on this fixture works in a fixed order: it fills `game`, calls Show(), then sends board
 * events with Fire() and lets frames pass with Run(). `game` is the state the test shares with the
 * panels, since InstallScene() binds that very pointer. Results are read from the scene, through
 * node paths and the panel accessors, or from the counters that the subscriptions in Listen()
 * raise. The counters are not reset between steps, so a test that repeats an action has to compare
 * with a value taken before it.
 */
#pragma once
// The window scene with the game scene's moves and goals panels placed under its canvas as the game scene
// places them, over a level record of the test's making, with the panels' pools and the goal entries'
// factory bound as the game scene binds them and the sounds written down. Show() places the panels, so a
// test sets up the level record first. Counts what the panels fire.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Queries/Generator.h"
#include "core/Audio/IAudioPlayer.h"
#include "game_ui/Panels/MovesPanelView.h"
#include "game_ui/Panels/MovesPanelViewMediator.h"
#include "game_ui/Panels/TasksPanelView.h"
#include "level/Scene/BoardPanelsInstaller.h"
#include "level/Scene/PanelViewsInstaller.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/core/WindowSceneFixture.h"
#include "tests/support/RecordedAudio.h"

namespace Tidewell::Testing {

class BoardPanelsFixture : public WindowSceneFixture {
protected:
    static constexpr const char* Moves = "/UI/BoardPanels/MovesPanelView";
    static constexpr const char* Tasks = "/UI/BoardPanels/TasksPanelView";

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        // The real player is resolved from the parent container, so the recorder wraps that one
        // and not itself once it is bound below under the same interface.
        audio = std::make_shared<RecordedAudio>(container.Parent()->Resolve<Audio::IAudioPlayer>());
        container.BindInstance<Audio::IAudioPlayer>(audio);
        container.BindInstance(Inject::Unowned(*loader));
        // Binds the pointer held at this moment. A test that puts another Game into `game`
        // afterwards has to rebuild the scene before the panels see it.
        container.BindInstance(game);
        container.Bind<Game::Generator>();
        container.DeclareSignal<Game::MovesUpdateSignal>();
        container.DeclareSignal<Game::MoveMadeStartSignal>();
        container.DeclareSignal<Game::MoveMadeContinueSignal>();
        container.DeclareSignal<Game::GameFinishingSignal>();
        container.DeclareSignal<Game::MovesScoreAccuredSignal>();
        container.DeclareSignal<Game::AccruePointsSignal>();
        container.DeclareSignal<Game::ForceColorSignal>();
        container.DeclareSignal<Game::UpdateNextMoveSignal>();
        container.DeclareSignal<Game::TaskUpdateSignal>();
        container.DeclareSignal<Game::TaskCollectSignal>();
        container.DeclareSignal<Game::TaskCollectAllSignal>();
        container.DeclareSignal<Game::PointsAccruedSignal>();
        container.DeclareSignal<Game::FallFieldSignal>();
        container.DeclareSignal<Game::BoosterActivationSignal>();
        container.DeclareSignal<Game::BoosterDeactivationSignal>();
        Game::BoardPanelsInstaller::DeclareSignals(container);
        Game::PanelViewsInstaller::InstallBindings(container, scene, *loader);
        Game::BoardPanelsInstaller::InstallBindings(container, scene, *loader);
    }

    // Needs /UI and /UI/WindowsManager in the scene. If the layout fails to load, ASSERT_TRUE
    // leaves only this function, so the counters stay unsubscribed while the calling test goes on.
    void Show() {
        Engine::Node& ui = *Find("/UI");
        UI::InstantiateOptions options;
        // Injection happens before the nodes become active, so the components already have their
        // dependencies when activation runs their first code.
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(Scene(), root); };
        UI::LayoutResult made = loader->Instantiate("Layouts/Game/BoardPanels", ui, options);
        ASSERT_TRUE(made) << made.Error();
        // Taking over the window manager's index puts the panels just before it among the canvas's
        // children.
        made.Root()->SetSiblingIndex(Find("/UI/WindowsManager")->SiblingIndex());
        Listen();
        // The subscriptions are in place before these two frames, so a signal fired in the panels'
        // first frames is counted.
        app->GetRuntime().RunFrames(2);
    }

    template <class S, class... A>
    void Fire(A&&... args) {
        // The signal is resolved anew on each call, so this keeps working after a test has rebuilt
        // the scene.
        Scene().Resolve<S>()->Fire(std::forward<A>(args)...);
    }
    void Run(double seconds) { app->GetRuntime().RunFor(seconds); }
    double Now() const { return Engine::Time::TimeSinceStart(); }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    std::string Text(const std::string& path) {
        Engine::Node* node = Find(path);
        EXPECT_NE(node, nullptr) << path;
        // A missing node fails the test but yields an empty string, so the remaining checks still
        // run.
        return node != nullptr ? node->GetComponent<UI::Label>()->Text() : std::string();
    }
    std::string SpriteName(const std::string& path) {
        Engine::Node* node = Find(path);
        EXPECT_NE(node, nullptr) << path;
        const auto* image = node != nullptr ? node->GetComponent<UI::Image>() : nullptr;
        return image != nullptr && image->Sprite() ? image->Sprite()->Name() : std::string();
    }
    Game::MovesPanelView& MovesPanel() { return *Find(Moves)->GetComponent<Game::MovesPanelView>(); }
    Game::TasksPanelView& TasksPanel() { return *Find(Tasks)->GetComponent<Game::TasksPanelView>(); }

    std::shared_ptr<Game::Game> game = std::make_shared<Game::Game>();
    std::shared_ptr<RecordedAudio> audio;
    int continues = 0;
    int accrued = 0;
    // Sum of the points over all accruals, while `accrued` counts the signals: three signals of 50
    // points would give 3 and 150.
    int accruedPoints = 0;
    int scoreAccrued = 0;
    // Time of the latest MovesScoreAccuredSignal; -1 until one arrives.
    double scoreAccruedAt = -1;
    int emitBubbles = 0;
    int stopBubbles = 0;
    int collected = 0;
    int falls = 0;

private:
    void Listen() {
        Inject::Container& c = Scene();
        _connections.Add(c.Resolve<Game::MoveMadeContinueSignal>()->Subscribe([this] { ++continues; }));
        _connections.Add(c.Resolve<Game::AccruePointsSignal>()->Subscribe(
            [this](int points, const Game::SlotPtr&, const std::optional<Game::ElementColor>&) {
                ++accrued;
                accruedPoints += points;
            }));
        _connections.Add(c.Resolve<Game::MovesScoreAccuredSignal>()->Subscribe([this] {
            ++scoreAccrued;
            scoreAccruedAt = Now();
        }));
        _connections.Add(c.Resolve<Game::EmitLeftoverMoveBubblesSignal>()->Subscribe([this] { ++emitBubbles; }));
        _connections.Add(c.Resolve<Game::StopLeftoverMoveBubblesSignal>()->Subscribe([this] { ++stopBubbles; }));
        _connections.Add(c.Resolve<Game::TaskCollectedSignal>()->Subscribe([this] { ++collected; }));
        _connections.Add(c.Resolve<Game::FallFieldSignal>()->Subscribe([this] { ++falls; }));
    }

    // Declared last, so it is destroyed before the counters that its callbacks write through
    // `this`.
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::Testing
