#pragma once
// Binds the containers to the engine: one project container for the run, one child per scene.
//
//   Inject::ProjectContext project([&](Inject::Container& c, Engine::Node& root) { ... bindings ... });
//   scenes.RegisterScene("Lobby", [](Engine::Scene& s) {
//       s.CreateNode("SceneContext").AddComponent<Inject::SceneContext>(std::vector{LobbyInstaller});
//   });
//
// The project container is built when the first scene context runs (its installer gets the project's root
// object, kept in the persistent scene) and started before that scene's container. A scene context runs when
// its scene is built, before any of its components awakes, unless it waits to be run by hand (the preloading
// scene's). Each container is ticked every frame by its context, the project's first. The ProjectContext ends
// every scene container and then its own when it goes, before the runtime.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}

namespace Inject {

class SceneContext;

class ProjectContext {
public:
    using Installer = std::function<void(Container&, Engine::Node& root)>;
    using ExtraBindings = std::function<void(Container&)>;

    explicit ProjectContext(Installer installer);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    static ProjectContext* Current();

    // Builds and starts the project container if it does not exist yet.
    Container& EnsureContainer();
    Container* GetContainer() const { return _container.get(); }
    Engine::Node* Root() const { return _root; }

    // Loads a scene beside the loaded ones; `extraBindings` runs on its new container before its installers.
    void LoadScene(const std::string& name, ExtraBindings extraBindings = {},
                   std::function<void(Engine::Scene&)> onLoaded = {});

    // For scene contexts.
    ExtraBindings TakeExtraBindings(const std::string& sceneName);
    void Register(SceneContext& context);
    void Unregister(SceneContext& context);

private:
    void OnSceneBuilt(Engine::Scene& scene);

    Installer _installer;
    std::shared_ptr<Container> _container;
    Engine::Node* _root = nullptr;
    std::map<std::string, ExtraBindings> _extraBindings;
    std::vector<SceneContext*> _scenes;
};

// A component that binds a service instance to a component it does not own: the component outlives the
// container that holds it (the project's root lives until the project context ends).
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// Creates a component on a node and binds it under its own type.
template <class T, class... Args>
T& BindNewComponentOn(Container& container, Engine::Node& node, Args&&... args) {
    T& component = node.AddComponent<T>(std::forward<Args>(args)...);
    container.BindInstance(Unowned(component));
    return component;
}

// Ticks a container with the frame: Update → Tick, LateUpdate → LateTick, FixedUpdate → FixedTick.
class ContainerKernel : public Engine::Component {
public:
    explicit ContainerKernel(std::weak_ptr<Container> container) : _container(std::move(container)) {}

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    std::weak_ptr<Container> _container;
};

}  // namespace Inject
