#pragma once
// The announcement of a newly unlocked booster, the bomb: its slogan beside its button, until a click
// anywhere; then the preference "<booster name>TutorialShown" holds 1. It reports nothing, records no name
// and is no lobby candidate: no part of the game starts it yet.
#include <memory>
#include <string>

#include "core/Game/BoosterType.h"
#include "core/Player/Player.h"
#include "platform/engine/PreferenceStore.h"
#include "tutorials/Lobby/LobbyTutorialScript.h"

namespace Tidewell::Tutorials {

class BoosterUnlockTutorialController final : public LobbyTutorialScript {
public:
    static constexpr double AppearDelaySeconds = 0.25;
    static constexpr const char* BombsBoosterButton = "BombsBoosterButton";

    BoosterUnlockTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                    std::shared_ptr<Engine::PreferenceStore> preferences);

    static bool ShouldBeShown(Player& player);
    Engine::Routine Execute(TutorialView& view) override;

    static TutorialOptions BoosterUnlockTutorialStep1(Game::BoosterType type);
    // The preference that says the booster's announcement was shown.
    static std::string ShownKey(Game::BoosterType type);

private:
    std::shared_ptr<Engine::PreferenceStore> _preferences;
};

}  // namespace Tidewell::Tutorials
