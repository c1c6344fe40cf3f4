/*
 * Shows a book and lets the pointer drag it. Beginning a drag builds a floating copy of the icon
 * and puts the book in the static record, moving the pointer moves the copy, and ending the drag
 * or destroying the view removes it. The view dropped on may be another instance, so it takes the
 * book from the shared record and not from its own field.
 */
#include "core/Items/BookItemView.h"

#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<BookItemView> registration;

constexpr float MovedItemScale = 1.4f;

// A zero divisor gives 1, so the copy keeps the icon's own size on that axis.
float Ratio(float a, float b) { return b == 0 ? 1 : a / b; }
}  // namespace

void BookItemView::Initialize(const std::optional<BookItem>& data, Engine::Node* dragItemParent) {
    // The base class gets only the plain item; the whole book is kept in _book for presses and
    // drags.
    InventoryItemView::Initialize(data ? std::optional<InventoryItem>(*data) : std::nullopt);
    _book = data;
    _dragItemParent = dragItemParent;
    if (UI::Button* button = OwnButton()) button->SetInteractable(false);
    ItemIcon().GetNode().SetActive(data.has_value());
}

// Tries the given drag parent while it is alive, then this node's parent, then the node itself, so
// callers always get a node.
Engine::Node& BookItemView::DragParent() const {
    if (Engine::Node* parent = _dragItemParent.Get()) return *parent;
    Engine::Node* own = GetNode().Parent();
    return own != nullptr ? *own : GetNode();
}

Engine::Vector3 BookItemView::PointerWorld(const UI::PointerEventData& eventData) const {
    // The canvas of the drag parent knows its camera, or that it is an overlay.
    if (UI::Canvas* canvas = DragParent().GetComponentInParent<UI::Canvas>()) {
        return canvas->ScreenToWorld(eventData.position);
    }
    // Without a canvas the y axis is flipped by hand: on a screen 1080 high, a pointer y of 200
    // becomes 880.
    return {eventData.position.x, UI::Canvas::ScreenSize().y - eventData.position.y, 0};
}

void BookItemView::OnBeginDrag(UI::PointerEventData& eventData) {
    if (!_canDrag) return;
    // Removes a copy left by a drag whose end never reached this view.
    DestroyMovedItem();
    const UI::Image& icon = ItemIcon();
    const auto& iconRect = UI::RectTransform::Ensure(icon.GetNode());
    Engine::Node& parent = DragParent();

    // A copy of the icon as it shows, free of the parent's layout, over the icon it came from.
    UI::RectTransform& moved = UI::RectTransform::CreateChild(parent, "MovedItem");
    moved.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the icon's pivot, equal world positions put the copy exactly over the icon.
    moved.SetPivot(iconRect.Pivot());
    const Engine::Vector3 iconScale = icon.GetNode().LossyScale();
    const Engine::Vector3 parentScale = parent.LossyScale();
    const Render::Vector2 size = iconRect.Size();
    // The copy has a different parent, so its size makes up for the scales: an icon 100 wide at
    // scale 0.5, under a parent of scale 2, becomes 100 * 0.5 / 2 = 25 wide, which still shows as
    // 50. The enlargement comes later, through the local scale.
    moved.SetSizeDelta({size.x * Ratio(iconScale.x, parentScale.x), size.y * Ratio(iconScale.y, parentScale.y)});
    moved.GetNode().AddComponent<UI::LayoutElement>().SetIgnoreLayout(true);
    auto& image = moved.GetNode().AddComponent<UI::Image>();
    image.CopySpritesFrom(icon);
    image.SetColor(icon.GetColor());
    image.SetPreserveAspect(icon.PreserveAspect());
    image.SetRaycastTarget(false);  // the drop goes to the view under it
    moved.GetNode().SetActive(icon.GetNode().ActiveInHierarchy());
    moved.GetNode().SetWorldPosition(icon.GetNode().WorldPosition());
    _movedItem = &moved.GetNode();

    const Engine::Vector3 pointer = PointerWorld(eventData);
    // Keeps the grabbed point under the pointer: an icon at x 300 pressed at x 310 gives -10,
    // which OnDrag adds to each new position.
    _dragOffset = moved.GetNode().WorldPosition() - pointer;
    moved.GetNode().SetWorldPosition(pointer + _dragOffset);
    moved.GetNode().SetLocalScale({MovedItemScale, MovedItemScale, 0});
    // Assigned even when this view has no book, which clears the one left by an earlier drag.
    MovedItemData = _book;
}

void BookItemView::OnDrag(UI::PointerEventData& eventData) {
    if (Engine::Node* moved = _movedItem.Get()) moved->SetWorldPosition(PointerWorld(eventData) + _dragOffset);
}

void BookItemView::OnEndDrag(UI::PointerEventData& eventData) {
    (void)eventData;
    DestroyMovedItem();
}

void BookItemView::OnDrop(UI::PointerEventData& eventData) {
    (void)eventData;
    // A copy: a listener may start a drag that replaces the shared record.
    const std::optional<BookItem> dropped = MovedItemData;
    OnBookDroppedActivate.Raise(dropped, *this);
}

void BookItemView::OnPointerDown(UI::PointerEventData& eventData) {
    (void)eventData;
    OnBookSelected.Raise(_book);
}

// Resetting the reference makes a repeated call harmless, as when the view is destroyed after its
// drag has ended.
void BookItemView::DestroyMovedItem() {
    if (Engine::Node* moved = _movedItem.Get()) Engine::Destroy(*moved);
    _movedItem = nullptr;
}

void BookItemView::OnDestroy() {
    // The copy may hang under another node, so it would outlive this view if it were not removed
    // here.
    DestroyMovedItem();
    InventoryItemView::OnDestroy();
}

}  // namespace Tidewell::Meta
