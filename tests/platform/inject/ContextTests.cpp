/*
 * Loads a scene whose root carries a SceneContext and checks that components below it get their
 * dependencies when that scene's container starts. A binding made in the project container has to
 * reach them, also when their node is inactive; a node added later stays without until InjectNode
 * is called on it. Ending the context runs the dispose actions that the components registered.
 */
#include <gtest/gtest.h>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/Injectable.h"
#include "platform/inject/ProjectContext.h"
#include "platform/inject/SceneContext.h"

namespace Inject {
namespace {

struct Greeting {
    std::string text;
};

class GreetingView : public Engine::Component, public Injectable<GreetingView> {
public:
    INJECT_METHOD(std::shared_ptr<Greeting> greeting, Container& container) {
        _greeting = std::move(greeting);
        // The action captures this, so the component must still exist when its container is
        // disposed of.
        container.AddDisposeAction([this] { ended = true; });
    }
    std::string Text() const { return _greeting ? _greeting->text : ""; }
    bool ended = false;

private:
    std::shared_ptr<Greeting> _greeting;
};

TEST(Contexts, SceneComponentsAreInjectedWhenTheSceneContainerStarts) {
    Engine::Runtime runtime;
    ProjectContext project(
        [](Container& c, Engine::Node&) { c.BindInstance(std::make_shared<Greeting>(Greeting{"hi"})); });
    GreetingView* view = nullptr;
    runtime.Scenes().RegisterScene("Lobby", [&](Engine::Scene& scene) {
        auto& root = scene.CreateNode("Root");
        // No installers of its own: the greeting can only come from the project container.
        root.AddComponent<SceneContext>(std::vector<SceneContext::Installer>{});
        view = &root.CreateChild("Hidden").AddComponent<GreetingView>();
        // An inactive node must be injected all the same.
        root.FindChild("Hidden")->SetActive(false);
    });
    project.LoadScene("Lobby");
    // The view is checked only after one step has run on the loaded scene.
    runtime.Step();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Text(), "hi");

    // A tree made later from a template is injected on demand.
    auto* context = runtime.Scenes().GetScene("Lobby")->Root(0).GetComponent<SceneContext>();
    auto& later = runtime.Scenes().GetScene("Lobby")->CreateNode("Later").AddComponent<GreetingView>();
    // Created after the injection pass, so it has received nothing yet.
    EXPECT_EQ(later.Text(), "");
    InjectNode(*context->GetContainer(), later.GetNode());
    EXPECT_EQ(later.Text(), "hi");

    context->End();
    EXPECT_TRUE(view->ended);
    EXPECT_TRUE(later.ended);
}

}  // namespace
}  // namespace Inject
