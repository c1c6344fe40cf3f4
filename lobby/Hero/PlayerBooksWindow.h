#pragma once
// The books of magic: the collected books in a list, and the three slots First, Second and Battle that a
// book is dragged onto. A drop on a slot raises that slot's event with the dragged book; the mediator
// decides what moves. Pressing a book shows its name and description. List entries are copies of the book
// template tagged by school ("FireBookItem", "EarthBookItem", "AirBookItem") for the book tutorials; their
// dragged copies go under the window, the slots' under the list.
#include <memory>
#include <optional>
#include <vector>

#include "core/Items/BookItemView.h"
#include "core/Player/BattleMagicBook.h"
#include "core/Player/BookItem.h"
#include "core/Windows/Window.h"
#include "lobby/Hero/BattleBookItemView.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Meta {

class PlayerBooksWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/PlayerBooksWindow";
    using BookDropped = Engine::Event<const std::optional<BookItem>&, BookItemView&>;

    // The scene's layout loader copies the book template; without one the list stays empty.
    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<PlayerBooksWindow&>(*this));
    }

    BookDropped OnFirstBookDropped;
    BookDropped OnSecondBookDropped;
    BookDropped OnBattleBookDropped;

    using Window::Initialize;
    // Builds the list, one entry per book in order.
    void Initialize(const std::vector<BookItem>& books);
    // Each slot shows the first listed book of its book's school; empty without a book or such an entry.
    void UpdateActiveBooks(const BattleMagicBook* firstBook, const BattleMagicBook* secondBook,
                           const BattleMagicBook* battleBook);
    // The name, centred and larger, above the description, both as stored; nothing changes without a book.
    void UpdateDescription(const std::optional<BookItem>& data);

    const std::vector<BookItem>& Books() const { return _books; }

    JSON_FIELDS_DERIVED(Window, _firstBookView, _secondBookView, _battleBookView, _bookItemTemplate,
                        _booksInventoryParent, _descriptionField)

protected:
    void Start() override;
    void OnClose() override;

private:
    std::optional<BookItem> FirstOfSchool(const BattleMagicBook* book) const;

    UI::LayoutMember<BookItemView> _firstBookView;
    UI::LayoutMember<BookItemView> _secondBookView;
    UI::LayoutMember<BattleBookItemView> _battleBookView;
    UI::LayoutMember<BookItemView> _bookItemTemplate;
    UI::LayoutMember<Engine::Node> _booksInventoryParent;
    UI::LayoutMember<UI::Label> _descriptionField;

    std::vector<BookItem> _books;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    Engine::ConnectionSet _slotConnections;
    Engine::ConnectionSet _listConnections;
};

}  // namespace Tidewell::Meta
