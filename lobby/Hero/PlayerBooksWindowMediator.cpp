/*
 * Keeps the player's three active-book pointers in step with what is dropped on the window.
 * Registration fills the window and listens to its three drop events, which all end in Place with
 * their own slot. Place changes pointers and flags first, and only then refreshes the window and
 * fires the signals.
 */
#include "lobby/Hero/PlayerBooksWindowMediator.h"

#include <array>
#include <string>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerBooksWindowMediator> registration;
}  // namespace

void PlayerBooksWindowMediator::OnRegister() {
    View->Initialize(_player->BookItemsCollection);
    View->UpdateActiveBooks(_player->FirstActiveBook, _player->SecondActiveBook, _player->BattleActiveBook);
    _connections.Add(View->OnFirstBookDropped.Add(
        [this](const std::optional<BookItem>& item, BookItemView& view) { OnFirstBookDropped(item, view); }));
    _connections.Add(View->OnSecondBookDropped.Add(
        [this](const std::optional<BookItem>& item, BookItemView& view) { OnSecondBookDropped(item, view); }));
    _connections.Add(View->OnBattleBookDropped.Add(
        [this](const std::optional<BookItem>& item, BookItemView& view) { OnBattleBookDropped(item, view); }));
}

void PlayerBooksWindowMediator::OnFirstBookDropped(const std::optional<BookItem>& item, BookItemView& view) {
    (void)view;
    Place(Slot::First, item);
}

void PlayerBooksWindowMediator::OnSecondBookDropped(const std::optional<BookItem>& item, BookItemView& view) {
    (void)view;
    Place(Slot::Second, item);
}

void PlayerBooksWindowMediator::OnBattleBookDropped(const std::optional<BookItem>& item, BookItemView& view) {
    (void)view;
    Place(Slot::Battle, item);
}

// Returns a reference to the player's own pointer, so assigning through it changes the profile's
// slot directly.
BattleMagicBook*& PlayerBooksWindowMediator::SlotBook(Slot slot) {
    switch (slot) {
        case Slot::First:
            return _player->FirstActiveBook;
        case Slot::Second:
            return _player->SecondActiveBook;
        case Slot::Battle:
            break;
    }
    return _player->BattleActiveBook;
}

void PlayerBooksWindowMediator::Place(Slot slot, const std::optional<BookItem>& item) {
    if (!item) return;
    BattleMagicBook*& target = SlotBook(slot);
    if (target != nullptr && target->Type == item->BookType) return;
    BattleMagicBook* book = _player->GetMagicBookByType(item->BookType);
    // Only the three schools of magic have a book to place.
    if (book == nullptr) return;
    // A copy of the pointer is needed, since target refers to the slot itself and is overwritten
    // below.
    BattleMagicBook* old = target;

    // Where the dropped school may lie now, in the order this slot looks.
    const std::array<Slot, 2> others = slot == Slot::First    ? std::array<Slot, 2>{Slot::Second, Slot::Battle}
                                       : slot == Slot::Second ? std::array<Slot, 2>{Slot::First, Slot::Battle}
                                                              : std::array<Slot, 2>{Slot::Second, Slot::First};
    bool swapped = false;
    // For example, First holds Fire, Second Air and Battle Earth, and Earth is dropped on First:
    // Second does not match, Battle does and takes Fire, and First then gets Earth.
    for (Slot other : others) {
        BattleMagicBook*& holder = SlotBook(other);
        if (holder == nullptr || holder->Type != item->BookType) continue;
        // When the target slot was empty, old is null and this clears the source slot, so the book
        // moves without a swap.
        holder = old;
        if (old != nullptr) {
            // The displaced book's flag changes only when the swap involves the Battle slot;
            // between First and Second it stays as it was.
            if (other == Slot::Battle) {
                old->InBattleSlot = true;
            } else if (slot == Slot::Battle) {
                old->InBattleSlot = false;
            }
        }
        swapped = true;
        break;
    }
    if (!swapped && old != nullptr) old->IsActive = false;

    target = book;
    book->IsActive = true;
    // Set from the destination alone, so a book dragged from Battle to First turns from true to
    // false here.
    book->InBattleSlot = slot == Slot::Battle;

    View->UpdateActiveBooks(_player->FirstActiveBook, _player->SecondActiveBook, _player->BattleActiveBook);
    // Fired once pointers and flags are final, so listeners and the save see the finished
    // placement.
    _setNewActiveBookSignal->Fire(book);
    _savePlayerProfileSignal->Fire();
}

void PlayerBooksWindowMediator::test() {
    auto book = [](MagicSchool school, std::string icon) {
        BookItem item;
        item.BookType = school;
        item.Type = InventoryItemType::Book;
        item.ItemFullName = std::move(icon);
        item.Rare = ItemRare::common;
        return item;
    };
    // Replaces the whole collection instead of adding to it, and leaves the active slots as they
    // were.
    _player->BookItemsCollection = {book(MagicSchool::Fire, "book_fire"), book(MagicSchool::Earth, "book_earth"),
                                    book(MagicSchool::Air, "book_air")};
}

}  // namespace Tidewell::Meta
