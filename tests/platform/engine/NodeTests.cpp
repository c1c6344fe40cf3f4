/*
 * Checks the life of nodes and components inside a running frame loop: which hooks are called, in
 * which order, and in which frame. Components of a test class write each hook into a journal, the
 * test steps the runtime frame by frame, and the journal is compared with the exact sequence
 * expected. Further tests cover deferred destruction, placement under parents, lookups by path,
 * tag and component type, and sibling order. A Ref shows whether its object still exists, so it
 * may be tested after a destruction where a plain reference may not be used.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

// Writes the name of each hook into a shared journal, with a prefix such as "K.Update" when
// several components report to the same one. Fixed steps can be left out, because their number in
// a frame depends on the elapsed time and would blur tests about something else.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string name = "", bool noteFixedSteps = true)
        : _journal(journal), _name(std::move(name)), _noteFixedSteps(noteFixedSteps) {}
    // Runs after the hook has been noted, so whatever it triggers appears later in the journal
    // than the hook itself.
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (_noteFixedSteps) Note("FixedUpdate");
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const std::string& hook) { _journal.push_back(_name.empty() ? hook : _name + "." + hook); }
    Journal& _journal;
    std::string _name;
    bool _noteFixedSteps;
};

class Marker : public Component {};

class NodeTest : public ::testing::Test {
protected:
    // The frame stepped here comes before the scene is looked up, and the tests count it as frame
    // 1.
    NodeTest() {
        runtime.Scenes().RegisterScene("Main", [](Scene&) {});
        runtime.Scenes().LoadSceneAdditive("Main");
        runtime.Step();
        scene = runtime.Scenes().GetScene("Main");
    }
    // Hands out the entries and leaves the journal empty, so each check covers only the calls
    // since the previous one.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    Journal journal;  // outlives the runtime: its shutdown still calls hooks
    Runtime runtime;
    Scene* scene = nullptr;
};

TEST_F(NodeTest, HooksFollowTheComponentsLife) {
    // Frames of 1/60 s: the fixture ran frame 1; frames 2 to 5 each hold one fixed step of 0.02 s.
    Node& node = scene->CreateNode("Hero");
    Ref<Recorder> recorder = node.AddComponent<Recorder>(journal);
    // Both hooks ran inside AddComponent, before any frame; Start waits for the next step.
    EXPECT_EQ(TakeJournal(), (Journal{"Awake", "OnEnable"}));

    // Fixed steps fall due at 0.02, 0.04, 0.06 and 0.08 s. Frame 2 ends at about 0.033 s and
    // covers the first, and frame 5 ends at about 0.083 s and covers the fourth.
    runtime.Step();
    EXPECT_EQ(TakeJournal(), (Journal{"Start", "FixedUpdate", "Update", "LateUpdate"}));
    runtime.Step();
    EXPECT_EQ(TakeJournal(), (Journal{"FixedUpdate", "Update", "LateUpdate"}));

    node.SetActive(false);
    runtime.Step();
    // The inactive node got no update of any kind in this frame, not even the fixed step that was
    // due.
    EXPECT_EQ(TakeJournal(), (Journal{"OnDisable"}));
    node.SetActive(true);
    // Called at once, without a frame. Awake is not repeated, and neither is Start in the frame
    // that follows.
    EXPECT_EQ(TakeJournal(), (Journal{"OnEnable"}));

    runtime.SetPaused(true);
    // The pause does not stop the loop, and a node marked for destruction still gets a complete
    // last frame; OnDisable and OnDestroy come only after LateUpdate.
    Destroy(node);
    EXPECT_TRUE(recorder);  // destruction waits for the end of the frame
    runtime.Step();
    EXPECT_EQ(TakeJournal(), (Journal{"Pause", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(recorder == nullptr);
    EXPECT_EQ(scene->RootCount(), 0u);
}

TEST_F(NodeTest, ExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture capture(LogLevel::Error);
    Log::SetConsole(false);
    // Created before "Other", so the hooks noted for "O" come after the throw.
    auto& failing = scene->CreateNode("Failing").AddComponent<Recorder>(journal, "F", false);
    scene->CreateNode("Other").AddComponent<Recorder>(journal, "O", false);
    failing.onUpdate = [] { throw std::runtime_error("Update failed"); };
    runtime.Step();
    Log::SetConsole(true);
    EXPECT_TRUE(capture.Contains("Update failed"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "O.LateUpdate"), 1);
    // The failing component is not switched off either: it still gets its LateUpdate in the same
    // frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "F.LateUpdate"), 1);
}

TEST_F(NodeTest, AwakeWaitsForAnActiveNodeAndOnEnableForAnEnabledComponent) {
    Node& parent = scene->CreateNode("Parent");
    parent.SetActive(false);
    Node& child = parent.CreateChild("Child");
    auto& recorder = child.AddComponent<Recorder>(journal, "", false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child is active by itself but its parent is not, so even Awake is held back.
    EXPECT_EQ(TakeJournal(), Journal{});

    // Disabled before the parent wakes up, which separates the two conditions: Awake needs only an
    // active node, OnEnable an enabled component as well.
    recorder.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"Awake"}));
    runtime.Step();
    EXPECT_EQ(TakeJournal(), Journal{});  // disabled: no Start, no updates

    recorder.SetEnabled(true);
    EXPECT_EQ(TakeJournal(), (Journal{"OnEnable"}));
    runtime.Step();
    // Start was held back all this time and still comes before the first Update.
    EXPECT_EQ(TakeJournal(), (Journal{"Start", "Update", "LateUpdate"}));
}

TEST_F(NodeTest, ComponentAddedDuringAnUpdateStartsOnTheNextFrame) {
    Node& node = scene->CreateNode("Spawner");
    auto& spawner = node.AddComponent<Recorder>(journal, "A", false);
    // Gets A's own Start out of the way, so the next journal holds only the spawning frame.
    runtime.Step();
    spawner.onUpdate = [&] {
        scene->CreateNode("Spawned").AddComponent<Recorder>(journal, "B", false);
        spawner.onUpdate = nullptr;
    };
    TakeJournal();
    runtime.Step();
    // Awake and OnEnable run in the middle of A's Update, but the new component joins no later
    // phase of this frame: B.LateUpdate is missing.
    EXPECT_EQ(TakeJournal(), (Journal{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    runtime.Step();
    // B starts before A is updated, although A comes first in the update order: pending starts run
    // ahead of the updates.
    EXPECT_EQ(TakeJournal(), (Journal{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(NodeTest, DestructionIsDeferredAndTakesTheSubtree) {
    Node& killer = scene->CreateNode("Killer");
    Node& victim = scene->CreateNode("Victim");
    Node& child = victim.CreateChild("Child");
    Node& survivor = scene->CreateNode("Survivor");
    auto& killerRecorder = killer.AddComponent<Recorder>(journal, "K", false);
    auto& victimRecorder = victim.AddComponent<Recorder>(journal, "V", false);
    child.AddComponent<Recorder>(journal, "C", false);
    victimRecorder.onDestroy = [&] { Destroy(survivor); };  // queued by a hook: goes in the same frame
    // These frames take all three components past Awake, OnEnable and Start, so the frame under
    // test shows updates and destruction only.
    runtime.Step();
    runtime.Step();
    Ref<Node> victimRef = victim;
    Ref<Node> childRef = child;
    Ref<Node> survivorRef = survivor;
    killerRecorder.onUpdate = [&] {
        Destroy(victim);
        Destroy(victim);  // twice is once
        EXPECT_TRUE(victimRef);
    };
    TakeJournal();
    runtime.Step();
    // The victim and its child finish the frame in which they were condemned. Then the whole
    // subtree is disabled before any of it is destroyed, parent before child in both passes.
    EXPECT_EQ(TakeJournal(), (Journal{"K.Update", "V.Update", "C.Update", "K.LateUpdate", "V.LateUpdate",
                                      "C.LateUpdate", "V.OnDisable", "C.OnDisable", "V.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(survivorRef);
    // Three root nodes existed. The victim went, and so did the survivor, which the victim's
    // OnDestroy queued while destruction was already under way; only the killer is left.
    EXPECT_EQ(scene->RootCount(), 1u);
    EXPECT_EQ(runtime.Objects().ComponentCount(), 1u);
}

TEST_F(NodeTest, DestroyingOneComponentKeepsItsNode) {
    Node& node = scene->CreateNode("Node");
    auto& recorder = node.AddComponent<Recorder>(journal);
    node.AddComponent<Marker>();
    Ref<Recorder> ref = recorder;
    // The overload for a component leaves the node and its other components alone, and it too
    // takes effect in the next step.
    Destroy(recorder);
    runtime.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(node.ComponentCount(), 1u);
    EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(node.GetComponent<Marker>(), nullptr);
}

TEST_F(NodeTest, WorldPlacementComposesParentsAndSurvivesReparenting) {
    Node& parent = scene->CreateNode("Parent");
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Node& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 0, 2});
    auto near = [](Vector3 a, Vector3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    };
    // The child's (1, 0, 2) is scaled to (2, 0, 2), turned by 90 degrees to (0, 2, 2) and moved by
    // the parent's (10, 0, 1), which gives (10, 2, 3).
    EXPECT_TRUE(near(child.WorldPosition(), {10, 2, 3}));
    EXPECT_FLOAT_EQ(child.WorldRotation(), 90);
    EXPECT_TRUE(near(child.InverseTransformPoint(child.TransformPoint({3, 4, 0})), {3, 4, 0}));

    // Without a parent, local and world placement are the same, so the parent's scale and rotation
    // must now show up in the child's local values.
    child.SetParent(nullptr);  // keeps world placement
    EXPECT_TRUE(near(child.WorldPosition(), {10, 2, 3}));
    EXPECT_TRUE(near(child.LocalScale(), {2, 2, 1}));
    EXPECT_FLOAT_EQ(child.LocalRotation(), 90);

    child.SetParent(&parent, false);  // keeps local placement
    // The numbers that were a world position are now read relative to the parent, so the child has
    // moved in the world.
    EXPECT_TRUE(near(child.LocalPosition(), {10, 2, 3}));
    child.SetWorldPosition({0, 0, 0});
    EXPECT_TRUE(near(child.WorldPosition(), {0, 0, 0}));
    // A node cannot become the child of its own descendant, as that would close a loop in the
    // tree.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(NodeTest, FindsByNamePathAndTagAndOrdersSiblings) {
    Node& ui = scene->CreateNode("UI");
    Node& panel = ui.CreateChild("Panel");
    Node& button = panel.CreateChild("Button");
    Node& hidden = ui.CreateChild("Hidden");
    hidden.SetActive(false);
    button.SetTag("DamageUpgradeButton");
    hidden.SetTag("DamageUpgradeButton");
    // Lives in another scene than the rest, to show that a search by tag covers the persistent
    // scene too.
    Node& keeper = runtime.Scenes().PersistentScene().CreateNode("Keeper");
    keeper.SetTag("Keeper");

    EXPECT_EQ(ui.Find("Panel/Button"), &button);
    EXPECT_EQ(ui.Find("Panel/Nothing"), nullptr);
    EXPECT_EQ(runtime.Scenes().Find("/UI/Panel"), &panel);
    EXPECT_EQ(runtime.Scenes().Find("/UI/Hidden"), &hidden);  // paths find inactive nodes
    EXPECT_EQ(runtime.Scenes().FindWithTag("DamageUpgradeButton"), &button);
    EXPECT_EQ(runtime.Scenes().FindAllWithTag("DamageUpgradeButton").size(), 1u);  // tags only active ones
    EXPECT_EQ(runtime.Scenes().FindWithTag("Keeper"), &keeper);
    EXPECT_EQ(button.Path(), "/UI/Panel/Button");

    Node& last = ui.CreateChild("Last");
    // Panel has index 0 and Hidden 1, inactive or not, so a new child gets 2.
    EXPECT_EQ(last.SiblingIndex(), 2u);
    last.SetAsFirstSibling();
    EXPECT_EQ(ui.Child(0).Name(), "Last");
    // The order is now Last, Panel, Hidden.
    EXPECT_EQ(panel.SiblingIndex(), 1u);
    // An index past the end means the last place: the order becomes Last, Hidden, Panel.
    panel.SetSiblingIndex(99);
    EXPECT_EQ(ui.Child(2).Name(), "Panel");
}

TEST_F(NodeTest, ComponentLookupsRespectActivityWhenAsked) {
    Node& root = scene->CreateNode("Root");
    Node& inactive = root.CreateChild("Inactive");
    inactive.SetActive(false);
    // "Deep" is active by itself but sits under an inactive node, which is enough to hide its
    // marker from the default lookup.
    auto& marker = inactive.CreateChild("Deep").AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &marker);
    auto& top = root.AddComponent<Marker>();
    // The search upwards begins at the node itself, so the nearest marker wins over the one on the
    // root.
    EXPECT_EQ(marker.GetNode().GetComponentInParent<Marker>(true), &marker);
    // The inactive node has no marker of its own, and the default search still climbs from it to
    // the active root.
    EXPECT_EQ(inactive.GetComponentInParent<Marker>(), &top);
    // Asking for the base class matches components of a derived type, but only those on this node,
    // not on its children.
    EXPECT_EQ(root.GetComponents<Component>().size(), 1u);
}

}  // namespace
}  // namespace Engine
