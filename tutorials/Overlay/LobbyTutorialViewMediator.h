#pragma once
// The lobby's tutorial runner: each time the lobby appears it starts the first lobby tutorial whose
// condition holds, at most one, and none while one still runs. The lobby scripts register themselves
// with their place in the order (LobbyTutorialRegistration); the runner hands them the lobby's services.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Windows/WindowSignals.h"
#include "platform/inject/Inject.h"
#include "tutorials/Overlay/BaseTutorialViewMediator.h"

namespace Tidewell::Tutorials {

// What a lobby script is made with.
struct LobbyTutorialServices {
    std::shared_ptr<Tidewell::Player> Player;
    std::shared_ptr<Tidewell::ViewState> ViewState;
    std::shared_ptr<Tidewell::PushWindowSignal> PushWindowSignal;
    std::shared_ptr<Tidewell::SetNewActiveBookSignal> SetNewActiveBookSignal;
    std::shared_ptr<Game::SwitchToGameSignal> SwitchToGameSignal;
    std::shared_ptr<Tidewell::SavePlayerProfileSignal> SavePlayerProfileSignal;
};

struct LobbyTutorialCandidate {
    int Order = 0;  // lower is tried first
    // Reading the lives folds in their refill, so the player is not const.
    std::function<bool(Player&)> ShouldBeShown;
    std::function<std::shared_ptr<ITutorialController<TutorialView>>(const LobbyTutorialServices&)> Make;
    std::string Name;  // what the script records once done
};

class LobbyTutorialViewMediator : public BaseTutorialViewMediator<LobbyTutorialViewMediator> {
public:
    static constexpr int Priority = -10;

    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal,
                  std::shared_ptr<Game::SwitchToGameSignal> switchToGameSignal,
                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal) {
        _player = std::move(player);
        _sceneAppearSignal = std::move(sceneAppearSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _setNewActiveBookSignal = std::move(setNewActiveBookSignal);
        _switchToGameSignal = std::move(switchToGameSignal);
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
    }

    // The registered lobby scripts, in their order.
    static const std::vector<LobbyTutorialCandidate>& Candidates();
    static void Register(LobbyTutorialCandidate candidate);

    void OnSceneAppear();
    void OnPushWindow(WindowTypeKey windowType, const std::shared_ptr<WindowOptions>& options);

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    std::shared_ptr<Player> _player;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SetNewActiveBookSignal> _setNewActiveBookSignal;
    std::shared_ptr<Game::SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

// A lobby script's place among the candidates, from a static object beside the script.
struct LobbyTutorialRegistration {
    explicit LobbyTutorialRegistration(LobbyTutorialCandidate candidate) {
        LobbyTutorialViewMediator::Register(std::move(candidate));
    }
};

}  // namespace Tidewell::Tutorials
