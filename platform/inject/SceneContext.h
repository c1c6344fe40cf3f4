#pragma once
// The container of one scene, on a node of that scene. See ProjectContext.h.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/inject/Container.h"

namespace Inject {

class SceneContext : public Engine::Component {
public:
    using Installer = std::function<void(Container&)>;

    // runWhenBuilt false: the scene waits for Run() (the preloading bootstrap calls it).
    explicit SceneContext(std::vector<Installer> installers, bool runWhenBuilt = true);
    ~SceneContext() override;

    bool RunWhenBuilt() const { return _runWhenBuilt; }
    // Builds the project container if needed, then this scene's: extra bindings, installers, start.
    void Run();
    bool HasRun() const { return _container != nullptr; }
    Container* GetContainer() const { return _container.get(); }
    // Ends the container (its services, subscriptions and commands).
    void End();

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override { End(); }

private:
    std::vector<Installer> _installers;
    bool _runWhenBuilt;
    std::shared_ptr<Container> _container;
};

}  // namespace Inject
