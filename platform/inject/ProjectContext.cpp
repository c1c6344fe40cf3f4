/*
 * Owns the container that outlives the scenes and connects it to the engine. The first
 * EnsureContainer call builds and starts it, and a ContainerKernel on a node in the persistent
 * scene forwards the frame updates. LoadScene keeps extra bindings under the scene name until
 * TakeExtraBindings collects them, while the scene-built hook runs contexts that wait for it.
 */
#include "platform/inject/ProjectContext.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/SceneContext.h"

namespace Inject {

namespace {
ProjectContext* current = nullptr;
}

ProjectContext::ProjectContext(Installer installer) : _installer(std::move(installer)) {
    // Throwing here skips the destructor, so the existing context stays current.
    if (current != nullptr) throw InjectError("A project context already exists");
    current = this;
    if (auto* runtime = Engine::Runtime::Current())
        runtime->Scenes().SetSceneBuiltHook([this](Engine::Scene& scene) { OnSceneBuilt(scene); });
}

ProjectContext::~ProjectContext() {
    // Scenes end before the project, the last loaded first.
    auto scenes = _scenes;
    // Walks a copy, so a context that unregisters while ending cannot invalidate the iteration.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) (*it)->End();
    if (_container) _container->Dispose();
    _container.reset();
    if (auto* runtime = Engine::Runtime::Current()) runtime->Scenes().SetSceneBuiltHook({});
    current = nullptr;
}

ProjectContext* ProjectContext::Current() { return current; }

Container& ProjectContext::EnsureContainer() {
    if (_container) return *_container;
    auto* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) throw InjectError("The project container needs a running engine");
    auto container = std::make_shared<Container>();
    Engine::Node& root = runtime->Scenes().PersistentScene().CreateNode("ProjectContext");
    _root = &root;
    root.AddComponent<ContainerKernel>(container);
    _installer(*container, root);
    // Stored before Start, so a service that calls EnsureContainer while starting gets this
    // container instead of building a second one.
    _container = container;
    Engine::Log::Info("Starting the project container");
    _container->Start();
    return *_container;
}

void ProjectContext::LoadScene(const std::string& name, ExtraBindings extraBindings,
                               std::function<void(Engine::Scene&)> onLoaded) {
    // A second request for the same name replaces bindings not yet collected.
    _extraBindings[name] = std::move(extraBindings);
    Engine::Runtime::Current()->Scenes().LoadSceneAdditive(name, std::move(onLoaded));
}

// Hands bindings over once: the entry is erased, so a repeated call returns a default value.
ProjectContext::ExtraBindings ProjectContext::TakeExtraBindings(const std::string& sceneName) {
    auto it = _extraBindings.find(sceneName);
    if (it == _extraBindings.end()) return {};
    auto bindings = std::move(it->second);
    _extraBindings.erase(it);
    return bindings;
}

void ProjectContext::Register(SceneContext& context) { _scenes.push_back(&context); }

void ProjectContext::Unregister(SceneContext& context) { std::erase(_scenes, &context); }

void ProjectContext::OnSceneBuilt(Engine::Scene& scene) {
    for (Engine::Node* root : scene.Roots()) {
        auto* context = root->GetComponentInChildren<SceneContext>(true);
        if (context != nullptr && context->RunWhenBuilt() && !context->HasRun()) context->Run();
    }
}

// Does nothing once the container is gone, since the kernel does not keep it alive.
void ContainerKernel::Update() {
    if (auto container = _container.lock()) container->Tick();
}

void ContainerKernel::LateUpdate() {
    if (auto container = _container.lock()) container->LateTick();
}

void ContainerKernel::FixedUpdate() {
    if (auto container = _container.lock()) container->FixedTick();
}

}  // namespace Inject
