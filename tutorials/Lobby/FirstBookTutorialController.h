#pragma once
// The first book of magic, fire, on lobby visits at level 4: into the books window, the book and the slots
// shown, the book dragged into the battle slot, and the window closed.
#include <memory>

#include "core/Player/Player.h"
#include "tutorials/Lobby/BookTutorialScript.h"

namespace Tidewell::Tutorials {

class FirstBookTutorialController final : public BookTutorialScript {
public:
    static constexpr const char* Name = "FirstBookTutorial";

    FirstBookTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                std::shared_ptr<PushWindowSignal> pushWindowSignal,
                                std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal);

    static bool ShouldBeShown(Player& player);
    Engine::Routine Execute(TutorialView& view) override;

    static TutorialOptions FirstGameTutorialStep1();
    static TutorialOptions FirstGameTutorialStep2();
    static TutorialOptions FirstGameTutorialStep3();
    static TutorialOptions FirstGameTutorialStep4();
    static TutorialOptions FirstGameTutorialStep5();
    static TutorialOptions FirstGameTutorialStep6();
    static TutorialOptions FirstGameTutorialStep7();

private:
    const ElementPointerData _battleSlotPointer{PointerOrientation::Right, BattleBookSlot};
};

}  // namespace Tidewell::Tutorials
