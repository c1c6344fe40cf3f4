/*
 * Drives a mediator through injection, registration and removal, which write to a journal shared
 * by the test, the mediator and the container, so the order of callbacks is compared as one list.
 * The fixture builds a scene whose root holds the injecting context and whose child holds a view
 * and its mediator. One test ends the container before the node is destroyed, the other destroys
 * the node while the container lives; both expect a single removal.
 */
#include "core/Views/Mediator.h"

#include <gtest/gtest.h>

#include "core/Views/View.h"
#include "core/Views/ViewState.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/ProjectContext.h"
#include "platform/inject/SceneContext.h"

namespace Tidewell {
namespace {

using Journal = std::vector<std::string>;

class BadgeView : public View {};
class BadgeSignal : public Inject::Signal<> {};

class BadgeViewMediator : public Mediator<BadgeView, BadgeViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Journal> journal, ViewState& state, std::shared_ptr<BadgeSignal> signal) {
        _journal = std::move(journal);
        _state = &state;
        _signal = std::move(signal);
        _journal->push_back("injected");
    }

protected:
    void OnCreated(BadgeView* view) override { created = view != nullptr; }
    void OnRegister() override {
        _journal->push_back("register");
        _connections.Add(_signal->Subscribe([this] { _journal->push_back("heard"); }));
    }
    void OnRemove() override {
        _journal->push_back("remove");
        if (fireOnRemove) _signal->Fire();  // its own subscriptions have ended already
    }

public:
    bool created = false;
    bool fireOnRemove = false;

private:
    std::shared_ptr<Journal> _journal;
    ViewState* _state = nullptr;
    std::shared_ptr<BadgeSignal> _signal;
};

struct MediatorFixture : ::testing::Test {
    // Declared ahead of project, whose installer binds it: members are built in this order and
    // destroyed in reverse, so the journal member outlives the context.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Engine::Runtime runtime;
    Inject::ProjectContext project{[this](Inject::Container& c, Engine::Node&) {
        c.BindInstance(journal);
        c.Bind<ViewState>().PerScene();
        c.DeclareSignal<BadgeSignal>();
    }};
    // Points at a component owned by its node and is set while the scene is built; it must not be
    // followed once that node has been destroyed.
    BadgeViewMediator* mediator = nullptr;

    void SetUp() override {
        runtime.Scenes().RegisterScene("Lobby", [this](Engine::Scene& scene) {
            auto& root = scene.CreateNode("Root");
            root.AddComponent<Inject::SceneContext>(std::vector<Inject::SceneContext::Installer>{});
            auto& badge = root.CreateChild("Badge");
            badge.AddComponent<BadgeView>();
            mediator = &badge.AddComponent<BadgeViewMediator>();
        });
        project.LoadScene("Lobby");
    }
};

TEST_F(MediatorFixture, RegistersOnceAfterInjectionAndFirstFrameAndRemovesOnceAtTheEnd) {
    runtime.Step();
    ASSERT_NE(mediator, nullptr);
    EXPECT_TRUE(mediator->created);
    EXPECT_EQ(*journal, (Journal{"injected", "register"}));
    auto signal = project.GetContainer()->Resolve<BadgeSignal>();
    signal->Fire();
    mediator->fireOnRemove = true;
    auto* context = runtime.Scenes().GetScene("Lobby")->Root(0).GetComponent<Inject::SceneContext>();
    context->End();  // the container ends first: the subscriptions end with the mediator's removal
    EXPECT_EQ(signal->ListenerCount(), 0u);
    signal->Fire();
    Engine::Destroy(mediator->GetNode());  // then the object: no second OnRemove
    runtime.Step();
    // The signal was fired three times, but only the first found a listener: the second came from
    // within OnRemove and the third after the container had ended.
    EXPECT_EQ(*journal, (Journal{"injected", "register", "heard", "remove"}));
}

TEST_F(MediatorFixture, InjectedWhileInactiveItRegistersOnItsFirstFrameAndRemovesWhenDestroyed) {
    runtime.Step();
    // Drops the entries of the mediator the fixture made, so the lists below hold only what the
    // later one writes.
    journal->clear();
    auto& badge = runtime.Scenes().GetScene("Lobby")->Root(0).CreateChild("Later");
    badge.SetActive(false);
    badge.AddComponent<BadgeView>();
    auto& later = badge.AddComponent<BadgeViewMediator>();
    auto* context = runtime.Scenes().GetScene("Lobby")->Root(0).GetComponent<Inject::SceneContext>();
    // This node joins after the scene was loaded, so it is injected by hand; being inactive holds
    // back registration but not injection.
    Inject::InjectNode(*context->GetContainer(), badge);
    runtime.Step();
    EXPECT_EQ(*journal, (Journal{"injected"}));  // no first frame yet: inactive
    badge.SetActive(true);
    runtime.Step();
    EXPECT_TRUE(later.Registered);
    Engine::Destroy(badge);
    runtime.Step();
    EXPECT_EQ(*journal, (Journal{"injected", "register", "remove"}));
}

}  // namespace
}  // namespace Tidewell
