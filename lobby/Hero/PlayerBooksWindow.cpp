/*
 * Connects the slots in Start, fills the list from the books handed over, and fills the slots by
 * looking up each active book's school in that same stored list. Presses on slots and list entries
 * alike end in UpdateDescription. Initialize has to run before UpdateActiveBooks, because the
 * lookup reads the books it stored.
 */
#include "lobby/Hero/PlayerBooksWindow.h"

#include <fmt/format.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayerBooksWindow> registration;

const char* TagOf(MagicSchool school) {
    switch (school) {
        case MagicSchool::Fire:
            return "FireBookItem";
        case MagicSchool::Earth:
            return "EarthBookItem";
        case MagicSchool::Air:
            return "AirBookItem";
        case MagicSchool::Phisycal:
            break;
    }
    return "";
}
}  // namespace

void PlayerBooksWindow::Start() {
    Window::Start();
    auto forward = [](BookDropped& to) {
        // Holds a reference to the window's event, not a copy, so listeners added after Start are
        // reached as well.
        return [&to](const std::optional<BookItem>& item, BookItemView& view) { to.Raise(item, view); };
    };
    _slotConnections.Add(_firstBookView->OnBookDroppedActivate.Add(forward(OnFirstBookDropped)));
    _slotConnections.Add(_secondBookView->OnBookDroppedActivate.Add(forward(OnSecondBookDropped)));
    _slotConnections.Add(_battleBookView->OnBookDroppedActivate.Add(forward(OnBattleBookDropped)));
    // The cast is needed because a braced list in a range-for must have one element type, and the
    // battle slot's view is a derived class.
    for (BookItemView* slot : {&*_firstBookView, &*_secondBookView, static_cast<BookItemView*>(&*_battleBookView)}) {
        _slotConnections.Add(
            slot->OnBookSelected.Add([this](const std::optional<BookItem>& item) { UpdateDescription(item); }));
    }
}

void PlayerBooksWindow::Initialize(const std::vector<BookItem>& books) {
    _books = books;
    // The books are stored by now, so even without a loader the slots can still find theirs.
    if (_layouts == nullptr) {
        Engine::Log::Error("PlayerBooksWindow cannot copy its book template");
        return;
    }
    Engine::Node& parent = *_booksInventoryParent;
    int number = 0;
    for (const BookItem& book : _books) {
        UI::LayoutResult made = _layouts->Copy(_bookItemTemplate->GetNode(), &parent);
        auto* view = made.RootComponent<BookItemView>();
        if (view == nullptr) continue;  // logged by the loader
        Engine::Node& entry = *made.Root();
        // The number rises only for copies that succeeded, so names have no gaps: if the second of
        // three books fails, the entries are Book1 and Book2.
        entry.SetName("Book" + std::to_string(++number));
        entry.SetTag(TagOf(book.BookType));
        entry.SetActive(true);
        // A list entry's dragged copy lies directly under the window.
        view->Initialize(book, &GetNode());
        _listConnections.Add(
            view->OnBookSelected.Add([this](const std::optional<BookItem>& item) { UpdateDescription(item); }));
    }
}

std::optional<BookItem> PlayerBooksWindow::FirstOfSchool(const BattleMagicBook* book) const {
    if (book == nullptr) return std::nullopt;
    for (const BookItem& item : _books) {
        // School is the only key: with two Fire books in the list, the earlier one stands for
        // both.
        if (item.BookType == book->Type) return item;
    }
    return std::nullopt;
}

void PlayerBooksWindow::UpdateActiveBooks(const BattleMagicBook* firstBook, const BattleMagicBook* secondBook,
                                          const BattleMagicBook* battleBook) {
    Engine::Node* parent = &*_booksInventoryParent;
    _firstBookView->Initialize(FirstOfSchool(firstBook), parent);
    _secondBookView->Initialize(FirstOfSchool(secondBook), parent);
    _battleBookView->Initialize(FirstOfSchool(battleBook), parent);
}

void PlayerBooksWindow::UpdateDescription(const std::optional<BookItem>& data) {
    if (!data) return;
    // Only braces are special to fmt, so the percent sign in the size tag needs no escape.
    _descriptionField->SetText(
        fmt::format("<align=\"center\"><size=120%>{0}</align></size>\n{1}", data->ItemViewName, data->Description));
}

void PlayerBooksWindow::OnClose() {
    Window::OnClose();
    _slotConnections.Clear();
}

}  // namespace Tidewell::Meta
