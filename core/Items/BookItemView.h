#pragma once
// A book of magic in the books window: in the list of collected books or in a slot. It is pressed and
// dragged, never clicked: a press raises OnBookSelected; a drag moves a copy of the icon (1.4 times its
// size) under the drag parent and leaves the book in MovedItemData; the view a drag ends on raises
// OnBookDroppedActivate with that book. A view made with the inherited Initialize(InventoryItem) holds no
// book and drags none.
#include <optional>

#include "core/Items/InventoryItemView.h"
#include "core/Player/BookItem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/EventHandlers.h"

namespace Tidewell::Meta {

class BookItemView : public InventoryItemView,
                     public UI::IBeginDragHandler,
                     public UI::IEndDragHandler,
                     public UI::IDragHandler,
                     public UI::IDropHandler,
                     public UI::IPointerDownHandler {
public:
    using Factory = Game::ViewFactory<BookItemView>;

    // The dragged book (none when the drag began on a view without one) and the view dropped on.
    Engine::Event<const std::optional<BookItem>&, BookItemView&> OnBookDroppedActivate;
    Engine::Event<const std::optional<BookItem>&> OnBookSelected;

    // The book of the last drag, shared by every book view; a drop does not clear it.
    static inline std::optional<BookItem> MovedItemData;

    using InventoryItemView::Initialize;
    // Icon and rarity as any item; the icon shows only for a book. The dragged copy goes under
    // `dragItemParent` (the view's own parent when none).
    virtual void Initialize(const std::optional<BookItem>& data, Engine::Node* dragItemParent);

    void OnBeginDrag(UI::PointerEventData& eventData) override;
    void OnEndDrag(UI::PointerEventData& eventData) override;
    void OnDrag(UI::PointerEventData& eventData) override;
    void OnDrop(UI::PointerEventData& eventData) override;
    void OnPointerDown(UI::PointerEventData& eventData) override;

    const std::optional<BookItem>& Book() const { return _book; }
    // The dragged copy while a drag runs.
    Engine::Node* MovedItem() const { return _movedItem.Get(); }

protected:
    void OnDestroy() override;

private:
    // The pointer's screen point in the world of the drag parent's canvas.
    Engine::Vector3 PointerWorld(const UI::PointerEventData& eventData) const;
    Engine::Node& DragParent() const;
    void DestroyMovedItem();

    bool _canDrag = true;
    Engine::Ref<Engine::Node> _dragItemParent;
    Engine::Ref<Engine::Node> _movedItem;
    Engine::Vector3 _dragOffset;
    std::optional<BookItem> _book;
};

}  // namespace Tidewell::Meta
