/*
 * Leads a level 3 player from the lobby to the shelter and its trainer in up to six steps, and
 * registers that tutorial. Steps one and five each depend on a button looked up while the script
 * runs, and are left out when it is not found. The run goes from the hub click through a fixed
 * delay to the trainer's window, then to the damage upgrade and a closing text.
 */
#include "tutorials/Lobby/SecondGameTutorialController.h"

#include <algorithm>

#include "core/RoutineRunner/WaitForEvent.h"
#include "level/Hud/UpgradePanelButton.h"
#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

namespace Tidewell::Tutorials {

namespace {
const LobbyTutorialRegistration registration{LobbyTutorialCandidate{
    2, &SecondGameTutorialController::ShouldBeShown,
    [](const LobbyTutorialServices& services) {
        return std::make_shared<SecondGameTutorialController>(services.ViewState, services.PushWindowSignal);
    },
    SecondGameTutorialController::Name}};

constexpr const char* HubButton = "HubButton";
constexpr const char* DamageUpgradeButton = "DamageUpgradeButton";

// A click of the damage row's buy button (the row is an upgrade row), else of the first button on the row or
// in its children; none without either.
LobbyTutorialScript::StepEnd DamageUpgradeClick() {
    // The row is looked up at the moment of the call, so this has to run after the trainer's
    // window has been pushed; Execute calls it just before step 5.
    Engine::Node* row = LobbyTutorialScript::Find(DamageUpgradeButton);
    // An empty StepEnd tells Execute that there is nothing to wait for. It must not reach
    // ShowStep, where calling an empty std::function would throw std::bad_function_call.
    if (row == nullptr) return {};
    if (auto* upgrade = row->GetComponent<Game::UpgradePanelButton>()) {
        // The Ref covers a row destroyed before the step shows: no handler is added, and the
        // missing interactive element makes ShowStep abandon the tutorial.
        return [ref = Engine::Ref<Game::UpgradePanelButton>(upgrade)](TutorialView&) -> std::unique_ptr<Engine::IWait> {
            return std::make_unique<RoutineRunner::WaitForEvent>([ref](std::function<void()> handler) {
                Game::UpgradePanelButton* target = ref.Get();
                return target != nullptr ? target->OnButtonClick.Add(std::move(handler)) : Engine::Connection{};
            });
        };
    }
    if (UI::Button* button = LobbyTutorialScript::FindButton(DamageUpgradeButton, true))
        return LobbyTutorialScript::Click(*button);
    return {};
}
}  // namespace

SecondGameTutorialController::SecondGameTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                                           std::shared_ptr<PushWindowSignal> pushWindowSignal)
    : LobbyTutorialScript(Name, Report::Soft, std::move(viewState)), _pushWindowSignal(std::move(pushWindowSignal)) {}

// Exactly level 3: a player who is already at level 4 is not offered this, whether or not it was
// completed.
bool SecondGameTutorialController::ShouldBeShown(Player& player) {
    const auto& done = player.CompletedTutorials;
    return player.Level == 3 && std::find(done.begin(), done.end(), Name) == done.end();
}

TutorialOptions SecondGameTutorialController::SecondGameTutorialStep1() {
    TutorialOptions step = Step({0, 0.7f}, "Well done, my young student!\nAnd now I'll introduce you to\nour shelter.");
    step.ElementPointer = ElementPointerData{PointerOrientation::Top, HubButton};
    step.PulledElements = std::vector<PulledElementData>{{HubButton, true}};
    return step;
}

TutorialOptions SecondGameTutorialController::SecondGameTutorialStep2() {
    return Step({0, 0.7f},
                "This is an old and for some\n reason abandoned place\xEF\xBF\xBD With other teachers,\nwe decided to "
                "gain a foothold here.\nWe want to figure out what kind of creatures\nare attacking us and what they "
                "want.",
                "Continue");
}

TutorialOptions SecondGameTutorialController::SecondGameTutorialStep3() {
    // The last literal is split before "Come" because C is a hexadecimal digit. Joined up, the
    // escape would read as \xBDC, which is out of range for a char.
    TutorialOptions step =
        Step({0, 0.25f},
             "And while I'm away, Ostrel Vandimar\nwill teach you the subtleties\nof \xEF\xBF\xBDpure"
             "\xEF\xBF\xBD magic.\xEF\xBF\xBD"
             "Come to him, don't be shy!");
    step.ElementPointer = ElementPointerData{PointerOrientation::Top, "PhysicNPC"};
    // The trainer has to stay active until a window is pushed, or the step is abandoned.
    step.PulledElements = std::vector<PulledElementData>{{"PhysicNPC", true}};
    return step;
}

TutorialOptions SecondGameTutorialController::SecondGameTutorialStep4() {
    return Step({0, 0.7f},
                "Ostrel will strengthen your abilities\nfor the crystals that you managed\nto collect in battle!",
                "Continue");
}

TutorialOptions SecondGameTutorialController::SecondGameTutorialStep5() {
    TutorialOptions step = Step({0, 0.38f},
                                "Do you remember what I told you about\npumping your \"damage\"? So, when\nyou pump "
                                "your \"damage\" from the World,\nit will become bigger forever!");
    step.ElementPointer = ElementPointerData{PointerOrientation::Top, DamageUpgradeButton};
    step.PulledElements = std::vector<PulledElementData>{{DamageUpgradeButton, true}};
    return step;
}

TutorialOptions SecondGameTutorialController::SecondGameTutorialStep6() {
    return Step({0, 0.7f}, "I'll try to pump something else\nand let's go further into battle!", "Continue");
}

Engine::Routine SecondGameTutorialController::Execute(TutorialView& view) {
    Engine::Routine begin = Begin(view);
    co_await begin;
    // Without the hub button there is no click to wait for, so step 1 is skipped and the run
    // continues with the delay below.
    if (UI::Button* hub = FindButton(HubButton)) {
        Engine::Routine step1 = ShowStep(view, 1, SecondGameTutorialStep1(), Click(*hub));
        co_await step1;
    }
    // This delay applies whether or not step 1 was shown, and the script does not release the
    // interface during it.
    co_await Engine::WaitSeconds{ShelterDelaySeconds};
    Engine::Routine step2 = ShowStep(view, 2, SecondGameTutorialStep2(), Confirm());
    co_await step2;
    // The trainer opens its window when the avatar reaches it.
    Engine::Routine step3 = ShowStep(view, 3, SecondGameTutorialStep3(), Signal(*_pushWindowSignal));
    co_await step3;
    Engine::Routine step4 = ShowStep(view, 4, SecondGameTutorialStep4(), Confirm());
    co_await step4;
    // Step numbers are fixed arguments, not a running count. When this step is skipped, the
    // reports go from "step_4" straight to "step_6", so a given number still means the same step.
    if (StepEnd upgrade = DamageUpgradeClick()) {
        Engine::Routine step5 = ShowStep(view, 5, SecondGameTutorialStep5(), std::move(upgrade));
        co_await step5;
    }
    Engine::Routine step6 = ShowStep(view, 6, SecondGameTutorialStep6(), Confirm());
    co_await step6;
    // Skipped steps still lead here and release the interface; an abandoned one does not, as its
    // routine never resumes.
    End(view);
}

}  // namespace Tidewell::Tutorials
