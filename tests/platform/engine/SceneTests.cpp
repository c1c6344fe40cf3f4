/*
 * Checks how scenes are loaded, unloaded, activated and kept alive across frames. The fixture
 * registers three scenes whose builders add a component that journals its hooks, and the scene
 * manager's own hooks and callbacks write to the same journal, so a test can compare the complete
 * order. Load and unload calls only queue a request, and the next runtime step carries it out. The
 * last test wraps those callbacks in tasks so that a routine can await a whole scene switch.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

class SceneView : public Component {
public:
    explicit SceneView(Journal& journal) : _journal(journal) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Only the first update is written down, so the journal does not depend on how many frames a
    // test runs.
    void Update() override {
        if (!_updated) Note("Update");
        _updated = true;
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The scene's name is looked up at the time of the hook, so the node must still belong to its
    // scene when OnDisable and OnDestroy run.
    void Note(const std::string& hook) { _journal.push_back(GetNode().GetScene().Name() + "." + hook); }
    Journal& _journal;
    bool _updated = false;
};

class SceneTest : public ::testing::Test {
protected:
    // The builders are only stored here and run when a scene is loaded. They capture the name
    // pointer by value, which stays valid because it points to a string literal, and they reach
    // the journal through the fixture.
    SceneTest() {
        for (const char* name : {"Lobby", "Game", "Transition"}) {
            scenes.RegisterScene(name, [this, name](Scene& scene) {
                journal.push_back(std::string(name) + ".build");
                Node& root = scene.CreateNode("UI");
                root.SetTag("Root");
                root.AddComponent<SceneView>(journal);
            });
        }
        scenes.SetSceneBuiltHook([this](Scene& scene) { journal.push_back(scene.Name() + ".built hook"); });
        scenes.SetSceneUnloadedHook([this](Scene& scene) { journal.push_back(scene.Name() + ".unloaded hook"); });
    }

    Journal journal;  // outlives the runtime: its shutdown still calls hooks
    Runtime runtime;
    // Must come after the runtime, since members are initialised in the order of their declaration
    // and this reference is taken from it.
    SceneManager& scenes = runtime.Scenes();
};

TEST_F(SceneTest, LoadedSceneAppearsAtTheFrameBoundaryAndStartsThatFrame) {
    scenes.LoadSceneAdditive("Lobby", [this](Scene& scene) {
        journal.push_back(scene.Name() + ".loaded");
        EXPECT_TRUE(scenes.IsLoaded("Lobby"));
    });
    // The request alone builds nothing; even the scene's builder waits for the step.
    EXPECT_FALSE(scenes.IsLoaded("Lobby"));
    EXPECT_TRUE(journal.empty());
    runtime.Step();
    // The built hook runs between the builder and Awake, so it sees the nodes before their
    // components wake. The load callback comes after OnEnable but before Start.
    EXPECT_EQ(journal, (Journal{"Lobby.build", "Lobby.built hook", "Lobby.Awake", "Lobby.OnEnable", "Lobby.loaded",
                                "Lobby.Start", "Lobby.Update"}));
    EXPECT_EQ(scenes.LoadedSceneCount(), 1u);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
}

TEST_F(SceneTest, UnloadDestroysTheScenesNodesThenReports) {
    scenes.LoadSceneAdditive("Lobby");
    runtime.Step();
    // The Ref turns false once its node is destroyed, so it can be tested after the unload, when a
    // plain pointer would dangle.
    Ref<Node> ui = scenes.GetScene("Lobby")->FindRoot("UI");
    journal.clear();
    bool unloaded = false;
    scenes.UnloadScene("Lobby", [&] {
        journal.push_back("onUnloaded");
        unloaded = true;
        EXPECT_FALSE(scenes.IsLoaded("Lobby"));
    });
    EXPECT_TRUE(scenes.IsLoaded("Lobby"));
    runtime.Step();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(journal, (Journal{"Lobby.OnDisable", "Lobby.OnDestroy", "Lobby.unloaded hook", "onUnloaded"}));
    EXPECT_FALSE(ui);
    EXPECT_EQ(scenes.LoadedSceneCount(), 0u);
    // The persistent scene is neither counted as loaded nor used as a fallback for the active one.
    EXPECT_EQ(scenes.ActiveScene(), nullptr);
}

TEST_F(SceneTest, ScenesLoadBesideEachOtherAndTheActiveOneFollows) {
    scenes.LoadSceneAdditive("Lobby");
    scenes.LoadSceneAdditive("Transition");
    runtime.Step();
    EXPECT_EQ(scenes.LoadedSceneCount(), 2u);
    // The first scene loaded becomes active, and loading another beside it does not change that.
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
    EXPECT_TRUE(scenes.SetActiveScene("Transition"));
    // Activating a scene that is registered but not loaded returns false and leaves the active
    // scene as it was.
    EXPECT_FALSE(scenes.SetActiveScene("Game"));
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Transition");
    EXPECT_EQ(scenes.FindAllWithTag("Root").size(), 2u);

    scenes.UnloadScene("Transition");
    runtime.Step();
    // Unloading the active scene hands the role to the one still loaded.
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
}

TEST_F(SceneTest, PersistentObjectsSurviveUnloads) {
    scenes.LoadSceneAdditive("Lobby");
    runtime.Step();
    Node& project = scenes.GetScene("Lobby")->CreateNode("ProjectContext");
    project.SetLocalPosition({3, 4, 0});
    scenes.MoveToPersistent(project);
    EXPECT_TRUE(project.GetScene().IsPersistent());
    scenes.UnloadScene("Lobby");
    runtime.Step();
    // The move keeps the node itself, not a copy: the lookup gives the same address, and the
    // reference taken before the unload remains usable.
    EXPECT_EQ(scenes.Find("/ProjectContext"), &project);
    EXPECT_EQ(project.WorldPosition(), (Vector3{3, 4, 0}));
    EXPECT_EQ(scenes.LoadedSceneCount(), 0u);
}

TEST_F(SceneTest, ReloadInOneFrameRunsUnloadThenLoad) {
    scenes.LoadSceneAdditive("Game");
    runtime.Step();
    journal.clear();
    scenes.UnloadScene("Game");
    // Accepted although the scene is still loaded, because an unload is already queued before it;
    // without that the call would throw. Both requests are carried out in the same step, in the
    // order they were made.
    scenes.LoadSceneAdditive("Game");
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"Game.OnDisable", "Game.OnDestroy", "Game.unloaded hook", "Game.build",
                                "Game.built hook", "Game.Awake", "Game.OnEnable", "Game.Start", "Game.Update"}));
}

TEST_F(SceneTest, MisuseIsAProgrammingError) {
    EXPECT_THROW(scenes.LoadSceneAdditive("Nowhere"), std::invalid_argument);
    // Unloading a scene that is not loaded throws at the call itself, as the bad loads do, rather
    // than at the next step.
    EXPECT_THROW(scenes.UnloadScene("Lobby"), std::logic_error);
    scenes.LoadSceneAdditive("Lobby");
    EXPECT_THROW(scenes.LoadSceneAdditive("Lobby"), std::logic_error);  // already on its way
    runtime.Step();
    EXPECT_THROW(scenes.LoadSceneAdditive("Lobby"), std::logic_error);
}

Task<void> Load(SceneManager& scenes, const std::string& name) {
    // The callback keeps a copy of the source, which completes the same task as the one returned
    // here, so the local may go out of scope. This is an ordinary function, not a coroutine: the
    // load is requested at the call, before anyone awaits.
    TaskCompletionSource<void> loaded;
    scenes.LoadSceneAdditive(name, [loaded](Scene&) mutable { loaded.SetResult(); });
    return loaded.GetTask();
}

Task<void> Unload(SceneManager& scenes, const std::string& name) {
    TaskCompletionSource<void> unloaded;
    scenes.UnloadScene(name, [unloaded]() mutable { unloaded.SetResult(); });
    return unloaded.GetTask();
}

// The shape of a scene switch through an overlay scene, run by a routine that awaits each step.
Routine Switch(SceneManager& scenes, std::string target, Journal& journal) {
    // Copied because the scene is gone by the time the routine finishes with its name.
    const std::string leaving = scenes.ActiveScene()->Name();
    co_await Load(scenes, "Transition");
    co_await WaitSeconds{0.1};
    co_await Unload(scenes, leaving);
    co_await Load(scenes, target);
    // Counts Transition and the target; the scene being left has already been unloaded.
    journal.push_back("loaded count " + std::to_string(scenes.LoadedSceneCount()));
    co_await Unload(scenes, "Transition");
    // With the overlay gone only the target is loaded, so it has become the active scene without a
    // call to SetActiveScene.
    journal.push_back("appear in " + scenes.ActiveScene()->Name());
}

TEST_F(SceneTest, RoutineSwitchesScenesThroughAnOverlay) {
    RoutineHost runner;
    scenes.LoadSceneAdditive("Lobby");
    runtime.Step();
    journal.clear();
    runner.StartRoutine(Switch(scenes, "Game", journal));
    // The count drops to zero when the routine finishes. The wait of 0.1 s takes about 6 virtual
    // frames and the scene requests a few more, so the limit of 100 only stops a routine that
    // hangs.
    EXPECT_TRUE(runtime.RunUntil([&] { return runner.RoutineCount() == 0; }, 100));
    EXPECT_EQ(journal.back(), "appear in Game");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "loaded count 2"), journal.end());
    EXPECT_EQ(scenes.LoadedSceneCount(), 1u);
}

}  // namespace
}  // namespace Engine
