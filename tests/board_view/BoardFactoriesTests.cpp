/*
 * Checks how board elements and floors become views. Each test starts the fixture's container,
 * puts model objects on the slots and asks the resolved factory for a view, then looks at the
 * view's class, its pool or the values it was given. The order matters for the block dummies: they
 * must stand on the board before their view is made, because their nearness and level are read
 * from the neighbouring cells. The last test leaves the fixture out and shows that an incomplete
 * set of bindings fails at the start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board/Elements/Dummies/StripDummy.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Elements/Pieces/Spread.h"
#include "board_view/Factories/ElementViewFactory.h"
#include "board_view/Factories/FloorViewFactory.h"
#include "board_view/FieldViewUtils.h"
#include "tests/board_view/BoardFactoriesFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;

// Gives the message of a thrown standard exception, or an empty string when the call returns
// normally. Comparing the result with an expected text therefore fails on a missing throw too.
std::string Thrown(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Every call makes a new list of four colours, so no two containers in a test share one.
std::shared_ptr<std::vector<ElementColor>> Colours() {
    return std::make_shared<std::vector<ElementColor>>(4, ElementColor::Red);
}

// The element is built by a function and not stored, so each row's object comes into being only
// when its turn in the loop comes.
struct ElementRow {
    std::string kind;
    std::function<std::shared_ptr<IElement>()> make;
    std::function<bool(BaseElementView&)> isView;
};

// The cast also accepts classes derived from V, so a pass says the view is at least a V. That is
// why the container pair gets a further check after the table.
template <class V>
std::function<bool(BaseElementView&)> Is() {
    return [](BaseElementView& view) { return dynamic_cast<V*>(&view) != nullptr; };
}

TEST_F(BoardFactories, EachPieceClassGetsItsOwnViewClassFromItsOwnFactory) {
    container.Start();
    auto factory = container.Resolve<BaseElementView::Factory>();
    const std::vector<ElementRow> rows{
        {"chip", [] { return std::make_shared<Chip>(D::Down, ElementColor::Red, false, false); }, Is<ChipView>()},
        {"bomb", [] { return std::make_shared<Bomb>(D::Down, false); }, Is<BombView>()},
        {"police", [] { return std::make_shared<Police>(D::Down, false); }, Is<PoliceView>()},
        {"joker", [] { return std::make_shared<Joker>(D::Down, false); }, Is<JokerView>()},
        {"block", [] { return std::make_shared<Block>(D::Down); }, Is<BlockView>()},
        {"charge", [] { return std::make_shared<Charge>(D::Down, 1); }, Is<ChargeView>()},
        {"container", [] { return std::make_shared<Container>(Colours()); }, Is<ContainerView>()},
        {"random container", [] { return std::make_shared<RandomContainer>(Colours()); },
         [](BaseElementView& v) { return dynamic_cast<RandomContainerView*>(&v) != nullptr; }},
        {"random container dummy", [] { return std::make_shared<RandomContainerDummy>(); },
         Is<RandomContainerDummyView>()},
        {"chest", [] { return std::make_shared<Chest>(1); }, Is<ChestView>()},
    };
    int x = 0;
    for (const ElementRow& row : rows) {
        SCOPED_TRACE(row.kind);
        const std::shared_ptr<IElement> element = row.make();
        At(x++, 0).SetElement(element);
        // All kinds go through the one general factory, which is handed only the base interface
        // and has to find the element's class by itself.
        BaseElementView& view = factory->Create(element);
        EXPECT_TRUE(row.isView(view));
    }
    // A container is not told for a random one, nor the other way round.
    EXPECT_EQ(dynamic_cast<RandomContainerView*>(&factory->Create(std::make_shared<Container>(Colours()))), nullptr);
}

// The general factory must draw chips from the same pool that ChipView::Factory exposes, or the
// counts here would not move. Disposing a view returns it to that pool, and the next chip gets the
// very same object back.
TEST_F(BoardFactories, PooledKindsComeBackToTheirPoolAndAreTakenAgain) {
    container.Start();
    auto factory = container.Resolve<BaseElementView::Factory>();
    auto chips = container.Resolve<ChipView::Factory>();
    auto chip = std::make_shared<Chip>(D::Down, ElementColor::Green, false, false);
    At(0, 0).SetElement(chip);
    BaseElementView& first = factory->Create(chip);
    EXPECT_EQ(chips->Pool().NumActive(), 1U);
    first.Dispose();
    EXPECT_EQ(chips->Pool().NumInactive(), 1U);
    EXPECT_EQ(&factory->Create(chip), &first);
    EXPECT_EQ(chips->Pool().NumActive(), 1U);
}

// One chain of dummies, listed from the cell beside the block outwards. The expected values belong
// to the last one, the farthest from the block.
struct DummyCase {
    std::string name;
    Render::Vector2Int block;  // {-1, -1}: no block
    std::vector<Render::Vector2Int> chain;
    D direction;
    bool near;
    int level;  // of the chain's last dummy
};

// The level is counted back against the dummies' direction. With the block at (5, 2) and dummies
// at (4, 2), (3, 2) and (2, 2), the last one is at level 3. Near needs a block right beside the
// dummy: the lone dummy at (0, 7) also has level 1 but is not near.
TEST_F(BoardFactories, ABlockDummyKnowsItsDistanceFromItsBlock) {
    const std::vector<DummyCase> cases{
        {"right below, down", {3, 6}, {{3, 5}}, D::Down, true, 1},
        {"two below, down", {3, 6}, {{3, 5}, {3, 4}}, D::Down, false, 2},
        {"three to the left", {5, 2}, {{4, 2}, {3, 2}, {2, 2}}, D::Left, false, 3},
        {"right of it", {1, 1}, {{2, 1}}, D::Right, true, 1},
        {"above it", {6, 0}, {{6, 1}, {6, 2}}, D::Up, false, 2},
        {"no block", {-1, -1}, {{0, 7}}, D::Down, false, 1},
    };
    for (const DummyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field, so it is emptied first; a block or dummy left by an earlier
        // case could lengthen a chain or make a dummy near.
        for (const auto& slot : *game->Field) slot->SetElement(nullptr);
        // The -1 is checked before At(), which would otherwise be asked for a cell outside the
        // field.
        if (c.block.x >= 0) At(c.block.x, c.block.y).SetElement(std::make_shared<Block>(c.direction));
        std::shared_ptr<BlockDummy> last;
        for (Render::Vector2Int cell : c.chain) {
            last = std::make_shared<BlockDummy>(c.direction);
            At(cell.x, cell.y).SetElement(last);
        }
        EXPECT_EQ(ElementViewFactory::CheckBlockDummyNear(*last), c.near);
        EXPECT_EQ(ElementViewFactory::CalaulateBlockDummyLevel(*last), c.level);
    }
    // A chain longer than the measure goes: capped at 50.
    for (const auto& slot : *game->Field) slot->SetElement(nullptr);
    // The fixture's field is only 8 cells high, too short to reach the cap. This column of 60
    // dummies has no block to end the count, so only the limit can stop it at 50.
    auto column = std::make_shared<SlotMatrix>(Render::Vector2Int{1, 60}, nullptr);
    std::shared_ptr<BlockDummy> bottom;
    for (int y = 0; y < 60; ++y) {
        auto slot = std::make_shared<Slot>();
        // The measuring function receives just the dummy, so it can reach the neighbours only
        // through the slot and the field the slot points to.
        slot->Field = column;
        slot->Position = {0, y};
        column->Item(0, y) = slot;
        // The bottom dummy is made on the first pass and kept, because the measurement starts from
        // it after the loop.
        bottom = bottom ? bottom : std::make_shared<BlockDummy>(D::Down);
        slot->SetElement(y == 0 ? std::static_pointer_cast<IElement>(bottom)
                                : std::static_pointer_cast<IElement>(std::make_shared<BlockDummy>(D::Down)));
    }
    EXPECT_EQ(ElementViewFactory::CalaulateBlockDummyLevel(*bottom), 50);
}

// Unlike the test of the static helpers, this one looks at the finished views, which must carry
// the same answers: the dummy under the block is near at level 1, the next is not near and at
// level 2.
TEST_F(BoardFactories, TheDummiesViewsAreSetUpFromTheirChainAndTheContainerDummyOnlyGetsItsLayer) {
    container.Start();
    auto factory = container.Resolve<BaseElementView::Factory>();
    At(3, 6).SetElement(std::make_shared<Block>(D::Down));
    auto near = std::make_shared<BlockDummy>(D::Down);
    auto far = std::make_shared<BlockDummy>(D::Down);
    At(3, 5).SetElement(near);
    At(3, 4).SetElement(far);
    // Casting to a reference throws if the factory returned another class, so a wrong view ends
    // the test here.
    auto& nearView = dynamic_cast<BlockDummyView&>(factory->Create(near));
    auto& farView = dynamic_cast<BlockDummyView&>(factory->Create(far));
    EXPECT_TRUE(nearView.Near());
    EXPECT_EQ(nearView.Level(), 1);
    EXPECT_FALSE(farView.Near());
    EXPECT_EQ(farView.Level(), 2);

    auto dummy = std::make_shared<ContainerDummy>();
    At(0, 0).SetElement(dummy);
    auto& view = dynamic_cast<ContainerDummyView&>(factory->Create(dummy));
    EXPECT_EQ(view.Layer(), FieldViewUtils::Layers::Base);
    EXPECT_EQ(view.LayerOffset, 0);
}

// A null pointer and a class without a view are refused with the same message. A rope decorator
// counts as unknown too when it is passed as the element itself.
TEST_F(BoardFactories, UnknownPiecesAndFloorsThrowAndEveryFloorClassGetsItsView) {
    container.Start();
    auto elements = container.Resolve<BaseElementView::Factory>();
    auto floors = container.Resolve<FloorViewFactory>();
    EXPECT_EQ(Thrown([&] { elements->Create(nullptr); }), "Unknown element type");
    EXPECT_EQ(Thrown([&] { elements->Create(std::make_shared<Shell>(D::Down, 1)); }), "Unknown element type");
    EXPECT_EQ(Thrown([&] { elements->Create(std::make_shared<RopeDecorator>()); }), "Unknown element type");
    EXPECT_EQ(Thrown([&] { floors->Create(nullptr); }), "Unknown floor type");

    auto strip = std::make_shared<Strip>(1, 2, D::Right);
    auto stripDummy = std::make_shared<StripDummy>();
    auto oil = std::make_shared<Oil>();
    auto pad = std::make_shared<Pad>();
    auto spread = std::make_shared<Spread>();
    At(0, 0).SetFloor(strip);
    At(1, 0).SetFloor(stripDummy);
    At(2, 2).SetFloor(oil);
    At(4, 4).SetFloor(pad);
    At(6, 6).SetFloor(spread);
    EXPECT_NE(dynamic_cast<StripView*>(&floors->Create(strip)), nullptr);
    // A strip and its dummy are different model classes that share one view class.
    EXPECT_NE(dynamic_cast<StripView*>(&floors->Create(stripDummy)), nullptr);
    EXPECT_NE(dynamic_cast<OilView*>(&floors->Create(oil)), nullptr);
    EXPECT_NE(dynamic_cast<PadView*>(&floors->Create(pad)), nullptr);
    EXPECT_NE(dynamic_cast<SpreadView*>(&floors->Create(spread)), nullptr);
}

// The element factory is bound alone, without the piece factories it depends on. Start() must
// already throw and name ChipView, so a forgotten binding shows up before the first piece is
// drawn. Only part of the message is compared, which leaves its wording free.
TEST(BoardFactoryBindings, AMissingViewFactoryFailsWhenTheContainerStarts) {
    Inject::Container container;
    container.BindInstance(std::make_shared<Game>());
    container.BindInterfacesAndSelfTo<ElementViewFactory, BaseElementView::Factory>();
    const std::string message = Thrown([&] { container.Start(); });
    EXPECT_NE(message.find("ChipView"), std::string::npos) << message;
}

}  // namespace
}  // namespace Tidewell::Game::Testing
