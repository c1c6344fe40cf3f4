#pragma once
// The map, on the first lobby visit at level 2 with a life to play: the narrator greets the player, has the
// level-2 chip clicked, then the launch window's start button.
#include <memory>

#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Windows/WindowSignals.h"
#include "tutorials/Lobby/LobbyTutorialScript.h"

namespace Tidewell::Tutorials {

class FirstGameTutorialController final : public LobbyTutorialScript {
public:
    static constexpr const char* Name = "FirstGameTutorial";

    FirstGameTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                std::shared_ptr<PushWindowSignal> pushWindowSignal,
                                std::shared_ptr<Game::SwitchToGameSignal> switchToGameSignal);

    static bool ShouldBeShown(Player& player);
    Engine::Routine Execute(TutorialView& view) override;

    static TutorialOptions FirstGameTutorialStep1();
    static TutorialOptions FirstGameTutorialStep2();
    static TutorialOptions FirstGameTutorialStep3();

private:
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Game::SwitchToGameSignal> _switchToGameSignal;
};

}  // namespace Tidewell::Tutorials
