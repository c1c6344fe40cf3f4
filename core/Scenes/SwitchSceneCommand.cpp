#include "core/Scenes/SwitchSceneCommand.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/engine/Waits.h"
#include "platform/inject/ProjectContext.h"

namespace Tidewell {

namespace {

// Switches run on the project's root object, apart from the shared routine runner: the switchers stop every
// routine of the runner before they ask, and a dropped second request must not end the switch under way.
class SceneSwitchBehaviour final : public Engine::Component {
public:
    int running = 0;
};

// Counts a switch as under way for as long as its routine lives, however it ends.
struct RunningSwitch {
    explicit RunningSwitch(Engine::Ref<SceneSwitchBehaviour> host) : _host(std::move(host)) {
        if (auto* h = _host.Get()) ++h->running;
    }
    ~RunningSwitch() {
        if (auto* h = _host.Get()) --h->running;
    }
    RunningSwitch(const RunningSwitch&) = delete;
    RunningSwitch& operator=(const RunningSwitch&) = delete;

private:
    Engine::Ref<SceneSwitchBehaviour> _host;
};

SceneSwitchBehaviour& SwitchHost() {
    Engine::Node* root = Inject::ProjectContext::Current()->Root();
    if (auto* host = root->GetComponent<SceneSwitchBehaviour>()) return *host;
    return root->AddComponent<SceneSwitchBehaviour>();
}

Engine::Task<> LoadScene(const std::string& name, Inject::ProjectContext::ExtraBindings extraBindings) {
    auto done = std::make_shared<Engine::TaskCompletionSource<>>();
    Inject::ProjectContext::Current()->LoadScene(name, std::move(extraBindings),
                                                 [done](Engine::Scene&) { done->SetResult(); });
    return done->GetTask();
}

Engine::Task<> UnloadScene(const std::string& name) {
    auto done = std::make_shared<Engine::TaskCompletionSource<>>();
    Engine::Runtime::Current()->Scenes().UnloadScene(name, [done] { done->SetResult(); });
    return done->GetTask();
}

Engine::Routine Switch(std::string left, std::string sceneName, std::function<void()> onSwitching,
                       std::function<void(Inject::Container&)> extraBindings, int variant,
                       std::shared_ptr<SceneAppearSignal> appear, std::shared_ptr<TransitionOverlayShowSignal> show,
                       std::shared_ptr<TransitionOverlayHideSignal> hide) {
    RunningSwitch running{Engine::Ref<SceneSwitchBehaviour>(&SwitchHost())};
    co_await LoadScene(SwitchSceneCommand::TransitionSceneName, {});
    co_await Engine::WaitSeconds{0.1};
    show->Fire(variant);
    co_await Engine::WaitSeconds{SwitchSceneCommand::AnimationTime};
    co_await UnloadScene(left);  // its container and everything bound in it end here
    if (onSwitching) onSwitching();
    co_await LoadScene(sceneName, std::move(extraBindings));
    hide->Fire();
    co_await Engine::WaitSeconds{SwitchSceneCommand::AnimationTime};
    co_await UnloadScene(SwitchSceneCommand::TransitionSceneName);
    appear->Fire();
}

}  // namespace

SwitchSceneCommand::SwitchSceneCommand(Meta::MetaGame* metaGame, std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                                       std::shared_ptr<TransitionOverlayShowSignal> transitionOverlayShowSignal,
                                       std::shared_ptr<TransitionOverlayHideSignal> transitionOverlayHideSignal)
    : _metaGame(metaGame), _sceneAppearSignal(std::move(sceneAppearSignal)),
      _transitionOverlayShowSignal(std::move(transitionOverlayShowSignal)),
      _transitionOverlayHideSignal(std::move(transitionOverlayHideSignal)) {}

void SwitchSceneCommand::Execute(const std::string& sceneName, const std::function<void()>& onSwitching,
                                 const std::function<void(Inject::Container&)>& extraBindings) {
    auto& scenes = Engine::Runtime::Current()->Scenes();
    // A switch asked for in the same frame as another has not loaded the overlay yet: it is under way too.
    if (scenes.LoadedSceneCount() > 1 || SwitchHost().running > 0) {
        Engine::Log::Error("Incorrent switch scene call");
        return;
    }
    Engine::Scene* active = scenes.ActiveScene();
    if (active == nullptr) {
        Engine::Log::Error("Incorrent switch scene call");
        return;
    }
    const int variant = _metaGame != nullptr ? _metaGame->TransitionVariant : 0;
    SwitchHost().StartRoutine(Switch(active->Name(), sceneName, onSwitching, extraBindings, variant, _sceneAppearSignal,
                                     _transitionOverlayShowSignal, _transitionOverlayHideSignal));
}

}  // namespace Tidewell
