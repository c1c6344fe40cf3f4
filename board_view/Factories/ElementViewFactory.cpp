/*
 * Turns a piece into its view through a table of rows, one per piece class, that the constructor
 * fills. A row pairs a class test with a maker, and Create walks the rows in the order they were
 * added and runs the maker of the first one that matches. The makers read the animation flags from
 * the shared game record at the moment a view is made, so that record has to live as long as the
 * rows. For a block's dummies, two static helpers walk the neighbouring slots to tell the view
 * where its cell sits in the chain.
 */
#include "board_view/Factories/ElementViewFactory.h"

#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Game.h"
#include "board/Slot.h"
#include "board_view/FieldViewUtils.h"

namespace Tidewell::Game {

namespace {

// The neighbour a dummy's chain comes from: the one opposite to its direction.
std::shared_ptr<Slot> BackNeighbour(const Slot& slot, ElementDirection direction) {
    switch (direction) {
        case ElementDirection::Down:
            return slot.Top();
        case ElementDirection::Left:
            return slot.Right();
        case ElementDirection::Up:
            return slot.Bottom();
        case ElementDirection::Right:
            return slot.Left();
        // A direction outside the four has no back side. The null is read by both callers as the
        // end of the chain.
        default:
            return nullptr;
    }
}

}  // namespace

// The row keeps its own shared pointer to the factory, so the factory lives as long as the table.
// Create runs the class test before the maker, which is why the maker can cast by reference
// without expecting a bad_cast.
template <class TElement, class TFactory, class Initialize>
void ElementViewFactory::Add(std::shared_ptr<TFactory> factory, Initialize initialize) {
    // Checked while the table is being built, so a missing binding fails at construction and not
    // at the first piece of that kind.
    if (factory == nullptr) throw std::logic_error("Element view factory is not bound");
    // The pointer cast also accepts subclasses. A row for a base class would therefore take the
    // pieces of any subclass whose row is added after it.
    _rows.push_back({[](const IElement& element) { return dynamic_cast<const TElement*>(&element) != nullptr; },
                     [factory, initialize](const std::shared_ptr<IElement>& element) -> BaseElementView& {
                         auto& view = factory->Create();
                         initialize(view, dynamic_cast<const TElement&>(*element));
                         return view;
                     }});
}

template <class TDecorator, class TFactory, class Initialize>
void ElementViewFactory::AddDecorator(std::shared_ptr<TFactory> factory, Initialize initialize) {
    if (factory == nullptr) throw std::logic_error("Element view factory is not bound");
    _rows.push_back({[](const IElement& element) { return dynamic_cast<const TDecorator*>(&element) != nullptr; },
                     [this, factory, initialize](const std::shared_ptr<IElement>& element) -> BaseElementView& {
                         const auto& decorator = dynamic_cast<const TDecorator&>(*element);
                         const std::shared_ptr<IElement> inner = decorator.GetElement();
                         BaseElementView* innerView = inner != nullptr ? &Create(inner) : nullptr;
                         auto& view = factory->Create();
                         if (innerView != nullptr) view.SetElementView(innerView);
                         initialize(view, decorator);
                         return view;
                     }});
}

ElementViewFactory::ElementViewFactory(
    std::shared_ptr<Game> game, std::shared_ptr<ChipView::Factory> chipViewFactory,
    std::shared_ptr<BombView::Factory> bombViewFactory, std::shared_ptr<PoliceView::Factory> policeViewFactory,
    std::shared_ptr<JokerView::Factory> jokerViewFactory, std::shared_ptr<BlockView::Factory> blockViewFactory,
    std::shared_ptr<BlockDummyView::Factory> blockDummyViewFactory,
    std::shared_ptr<ChargeView::Factory> chargeViewFactory,
    std::shared_ptr<ContainerView::Factory> containerViewFactory,
    std::shared_ptr<ContainerDummyView::Factory> containerDummyViewFactory,
    std::shared_ptr<RandomContainerView::Factory> randomContainerViewFactory,
    std::shared_ptr<RandomContainerDummyView::Factory> randomContainerDummyViewFactory,
    std::shared_ptr<ChestView::Factory> chestViewFactory)
    : _game(std::move(game)) {
    // Must come before the dereference below, since the makers keep a reference to the record for
    // later.
    if (_game == nullptr) throw std::logic_error("Element view factory needs the level's game record");
    // The lambdas that capture this reference own nothing. The `_game` member is what keeps the
    // record alive for them.
    const Game& g = *_game;
    // The rows in the order the kinds are told apart; the flags are read when each view is made.
    Add<Chip>(chipViewFactory, [&g](ChipView& v, const Chip& e) { v.Initialize(e, g.HasAnimations, g.HasIdles); });
    Add<Bomb>(bombViewFactory, [&g](BombView& v, const Bomb& e) { v.Initialize(e, g.HasAnimations); });
    Add<Police>(policeViewFactory, [](PoliceView& v, const Police& e) { v.Initialize(e); });
    Add<Joker>(jokerViewFactory, [&g](JokerView& v, const Joker& e) { v.Initialize(e, g.HasAnimations); });
    Add<Block>(blockViewFactory, [&g](BlockView& v, const Block& e) { v.Initialize(e, g.HasAnimations, g.HasIdles); });
    // Both chain values are worked out from the neighbouring slots when the view is made, so the
    // pieces behind the dummy must already be in their slots by then.
    Add<BlockDummy>(blockDummyViewFactory, [](BlockDummyView& v, const BlockDummy& e) {
        v.Initialize(e, CheckBlockDummyNear(e), CalaulateBlockDummyLevel(e));
    });
    Add<Charge>(chargeViewFactory, [](ChargeView& v, const Charge& e) { v.Initialize(e); });
    Add<Container>(containerViewFactory, [](ContainerView& v, const Container& e) { v.Initialize(e); });
    // The view needs nothing from the piece itself, so the element is left unnamed and just the
    // layer is set.
    Add<ContainerDummy>(containerDummyViewFactory, [](ContainerDummyView& v, const ContainerDummy&) {
        v.InitLayer(FieldViewUtils::Layers::Base);
    });
    Add<RandomContainer>(randomContainerViewFactory,
                         [](RandomContainerView& v, const RandomContainer& e) { v.Initialize(e); });
    Add<RandomContainerDummy>(randomContainerDummyViewFactory,
                              [](RandomContainerDummyView& v, const RandomContainerDummy& e) { v.Initialize(e); });
    Add<Chest>(chestViewFactory, [](ChestView& v, const Chest& e) { v.Initialize(e); });
}

// A null piece and a piece without a row end in the same error, so a caller cannot tell them apart
// by the message.
BaseElementView& ElementViewFactory::Create(const std::shared_ptr<IElement>& element) {
    if (element == nullptr) throw std::logic_error("Unknown element type");
    for (const Row& row : _rows) {
        if (row.matches(*element)) return row.make(element);
    }
    throw std::logic_error("Unknown element type");
}

// False when the dummy has no slot, when its direction is none of the four, or when the back
// neighbour is missing, empty or holds something other than a Block. A dummy facing Down looks at
// the slot above it.
bool ElementViewFactory::CheckBlockDummyNear(const IElement& blockDummy) {
    const std::shared_ptr<Slot> slot = blockDummy.GetSlot();
    if (slot == nullptr) return false;
    const std::shared_ptr<Slot> back = BackNeighbour(*slot, blockDummy.GetDirection());
    return back != nullptr && dynamic_cast<const Block*>(back->Element.get()) != nullptr;
}

// Counts the unbroken run of dummies behind this one, then adds one. In a row Block, D1, D2, D3
// that faces Right, D3 steps back over D2 and D1, meets the Block with a count of 2 and returns 3.
// The starting dummy's direction is used for the whole walk.
int ElementViewFactory::CalaulateBlockDummyLevel(const IElement& blockDummy) {
    std::shared_ptr<Slot> slot = blockDummy.GetSlot();
    const ElementDirection direction = blockDummy.GetDirection();
    int count = 0;
    while (true) {
        // The null test matters on the first pass, for a dummy without a slot, which then gets 1.
        // Later passes use a neighbour already found to exist.
        const std::shared_ptr<Slot> back = slot != nullptr ? BackNeighbour(*slot, direction) : nullptr;
        // Anything that is not a dummy ends the run, be it a block, another piece or an empty
        // cell. The count stops at 49, so the result is 50 at most and the walk ends even if the
        // slots were to form a loop.
        if (back == nullptr || dynamic_cast<const BlockDummy*>(back->Element.get()) == nullptr || count > 48)
            return count + 1;
        ++count;
        slot = back;
    }
}

}  // namespace Tidewell::Game
