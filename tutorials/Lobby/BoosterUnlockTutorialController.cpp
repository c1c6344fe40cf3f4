/*
 * Shows a single step for the bomb booster, waits for a click on the backdrop, and then stores a
 * preference saying it was shown. Execute runs the base script's Begin, ShowStep and End in that
 * order, with a short delay before the step.
 */
#include "tutorials/Lobby/BoosterUnlockTutorialController.h"

#include "board/BoosterHelpers.h"
#include "core/Localization/T.h"
#include "platform/json/Enum.h"

namespace Tidewell::Tutorials {

BoosterUnlockTutorialController::BoosterUnlockTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                                                 std::shared_ptr<Engine::PreferenceStore> preferences)
    : LobbyTutorialScript("", Report::None, std::move(viewState)), _preferences(std::move(preferences)) {}

bool BoosterUnlockTutorialController::ShouldBeShown(Player& player) {
    (void)player;
    return false;
}

// The key is built from the enum's JSON name, so renaming that value would leave the stored
// preference under the old key.
std::string BoosterUnlockTutorialController::ShownKey(Game::BoosterType type) {
    return std::string(Json::NameOf(type)) + "TutorialShown";
}

TutorialOptions BoosterUnlockTutorialController::BoosterUnlockTutorialStep1(Game::BoosterType type) {
    // The line break is part of the text passed to the lookup, so a translation entry has to
    // include it too.
    TutorialOptions step = Step({0.25f, 0.8f}, Localization::T::GetString("New booster unlocked:\n") +
                                                   Game::BoosterHelpers::GetBoosterSloganTextByBoosterType(type));
    step.ElementPointer = ElementPointerData{PointerOrientation::Left, BombsBoosterButton};
    // The button is lifted to be seen, not pressed; the click that ends the step is the one on the
    // backdrop.
    step.PulledElements = std::vector<PulledElementData>{{BombsBoosterButton, false}};
    return step;
}

Engine::Routine BoosterUnlockTutorialController::Execute(TutorialView& view) {
    const Game::BoosterType type = Game::BoosterType::Bomb;
    Engine::Routine begin = Begin(view);
    co_await begin;
    co_await Engine::WaitSeconds{AppearDelaySeconds};
    Engine::Routine step = ShowStep(view, 1, BoosterUnlockTutorialStep1(type), Backdrop());
    co_await step;
    // A failed write is logged by the store, which writes the value with its next write.
    if (_preferences) (void)_preferences->SetInt(ShownKey(type), 1);
    End(view);
}

}  // namespace Tidewell::Tutorials
