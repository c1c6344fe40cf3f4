/*
 * Builds one scene's container as a child of the project's, ticks it and disposes of it. Run fills
 * it, then stores it in _container, registers it and starts it. While _container is null, ticks
 * and End do nothing, and Run is allowed.
 */
#include "platform/inject/SceneContext.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/Injectable.h"
#include "platform/inject/ProjectContext.h"

namespace Inject {

SceneContext::SceneContext(std::vector<Installer> installers, bool runWhenBuilt)
    : _installers(std::move(installers)), _runWhenBuilt(runWhenBuilt) {}

SceneContext::~SceneContext() { End(); }

void SceneContext::Run() {
    if (_container) throw InjectError("The scene context has already run");
    auto* project = ProjectContext::Current();
    if (project == nullptr) throw InjectError("A scene context needs a project context");
    Container& parent = project->EnsureContainer();
    const std::string& sceneName = GetNode().GetScene().Name();
    auto container = std::make_shared<Container>(parent, sceneName);
    if (auto extra = project->TakeExtraBindings(sceneName)) extra(*container);
    for (auto& installer : _installers) installer(*container);
    _container = container;
    project->Register(*this);
    Engine::Log::Info("Starting the {0} container", sceneName);
    _container->Start();
    // Injection waits until Start has returned, so the scene's nodes are injected from a started
    // container.
    for (Engine::Node* root : GetNode().GetScene().Roots()) InjectNode(*_container, *root);
}

void SceneContext::End() {
    if (!_container) return;
    if (auto* project = ProjectContext::Current()) project->Unregister(*this);
    // Moving the pointer out first leaves _container null, so an End reached during Dispose
    // returns at once, as does the destructor's after OnDestroy.
    auto container = std::move(_container);
    container->Dispose();
}

void SceneContext::Update() {
    if (_container) _container->Tick();
}

void SceneContext::LateUpdate() {
    if (_container) _container->LateTick();
}

void SceneContext::FixedUpdate() {
    if (_container) _container->FixedTick();
}

}  // namespace Inject
