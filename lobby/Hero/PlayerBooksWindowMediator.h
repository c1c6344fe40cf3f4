#pragma once
// Fills the books window from the profile and places a dropped book in its slot. A school lies in at most
// one slot: the book the slot held goes to the slot the dropped book's school came from (looked at in a
// fixed order per slot), else leaves the slots inactive. Each placement is written into the profile,
// announced with SetNewActiveBookSignal and saved at once; a drop that changes nothing does none of it.
#include <memory>
#include <optional>

#include "core/Player/BookItem.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProfileSignals.h"
#include "core/Views/Mediator.h"
#include "lobby/Hero/PlayerBooksWindow.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class PlayerBooksWindowMediator : public Mediator<PlayerBooksWindow, PlayerBooksWindowMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                  std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal) {
        _player = &player;
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
        _setNewActiveBookSignal = std::move(setNewActiveBookSignal);
    }

    void OnFirstBookDropped(const std::optional<BookItem>& item, BookItemView& view);
    void OnSecondBookDropped(const std::optional<BookItem>& item, BookItemView& view);
    void OnBattleBookDropped(const std::optional<BookItem>& item, BookItemView& view);
    // A developer's stand-in collection of one common book per school; saves and refreshes nothing.
    void test();

protected:
    void OnRegister() override;

private:
    enum class Slot { First, Second, Battle };

    BattleMagicBook*& SlotBook(Slot slot);
    void Place(Slot slot, const std::optional<BookItem>& item);

    Player* _player = nullptr;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<SetNewActiveBookSignal> _setNewActiveBookSignal;
};

}  // namespace Tidewell::Meta
