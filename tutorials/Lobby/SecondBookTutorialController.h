#pragma once
// The second book of magic, earth, on lobby visits at level 6: into the books window, the book into a book
// slot, then into the battle slot in place of the fire book.
#include <memory>

#include "core/Player/Player.h"
#include "tutorials/Lobby/BookTutorialScript.h"

namespace Tidewell::Tutorials {

class SecondBookTutorialController final : public BookTutorialScript {
public:
    static constexpr const char* Name = "SecondBookTutorial";

    SecondBookTutorialController(std::shared_ptr<Tidewell::ViewState> viewState,
                                 std::shared_ptr<PushWindowSignal> pushWindowSignal,
                                 std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal);

    static bool ShouldBeShown(Player& player);
    Engine::Routine Execute(TutorialView& view) override;

    static TutorialOptions FirstGameTutorialStep1();
    static TutorialOptions FirstGameTutorialStep2();
    static TutorialOptions FirstGameTutorialStep3();
    static TutorialOptions FirstGameTutorialStep4();
    static TutorialOptions FirstGameTutorialStep5();

private:
    const ElementPointerData _firstSlotPointer{PointerOrientation::Top, FirstBookSlot};
    const ElementPointerData _secondSlotPointer{PointerOrientation::Top, SecondBookSlot};
    const ElementPointerData _battleSlotPointer{PointerOrientation::Right, BattleBookSlot};
};

}  // namespace Tidewell::Tutorials
