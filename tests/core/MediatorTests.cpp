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

class BadgeViewMediator : public Mediator<BadgeView, BadgeViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Journal> journal, ViewState& state) {
        _journal = std::move(journal);
        _state = &state;
        _journal->push_back("injected");
    }

protected:
    void OnCreated(BadgeView* view) override { created = view != nullptr; }
    void OnRegister() override { _journal->push_back("register"); }
    void OnRemove() override { _journal->push_back("remove"); }

public:
    bool created = false;

private:
    std::shared_ptr<Journal> _journal;
    ViewState* _state = nullptr;
};

struct MediatorFixture : ::testing::Test {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Engine::Runtime runtime;
    Inject::ProjectContext project{[this](Inject::Container& c, Engine::Node&) {
        c.BindInstance(journal);
        c.Bind<ViewState>().PerScene();
    }};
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
    auto* context = runtime.Scenes().GetScene("Lobby")->Root(0).GetComponent<Inject::SceneContext>();
    context->End();                        // the container ends first
    Engine::Destroy(mediator->GetNode());  // then the object: no second OnRemove
    runtime.Step();
    EXPECT_EQ(*journal, (Journal{"injected", "register", "remove"}));
}

TEST_F(MediatorFixture, InjectedWhileInactiveItRegistersOnItsFirstFrameAndRemovesWhenDestroyed) {
    runtime.Step();
    journal->clear();
    auto& badge = runtime.Scenes().GetScene("Lobby")->Root(0).CreateChild("Later");
    badge.SetActive(false);
    badge.AddComponent<BadgeView>();
    auto& later = badge.AddComponent<BadgeViewMediator>();
    auto* context = runtime.Scenes().GetScene("Lobby")->Root(0).GetComponent<Inject::SceneContext>();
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
