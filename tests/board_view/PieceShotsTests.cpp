/*
 * Poses piece views in rows, plays them forward on the virtual clock and saves them as one
 * picture, pieces.png, to be looked over by eye. Place builds a view from its layout at a grid
 * cell, and the test then initialises it with a board element that sets its direction, colour,
 * level or hint state. The waits between posing and saving are counted in frames, so that a bomb
 * is caught mid-blast and a joker mid-fall in the same picture. Time is stopped for the save and
 * set running again, and the hint copies are then checked for half alpha.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/BlockDummyView.h"
#include "board_view/Pieces/BlockView.h"
#include "board_view/Pieces/BombView.h"
#include "board_view/Pieces/ChargeView.h"
#include "board_view/Pieces/ChestView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/ContainerView.h"
#include "board_view/Pieces/JokerView.h"
#include "board_view/Pieces/PoliceView.h"
#include "board_view/Pieces/RandomContainerView.h"
#include "platform/engine/Time.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

class PieceShots : public PieceViews {
public:
    // The centre of a cell of a 12-column grid that fills the frame's width, row 0 near the top.
    static Engine::Vector3 Cell(float column, float row) {
        // Positions are counted in tiles from the middle: cell (8, 1.5) lies 2.5 tiles right and 2
        // tiles up. The row is subtracted because y grows upward. Fractions are fine and leave
        // gaps between unlike pieces.
        const float size = FieldViewUtils::TileSize.x;
        return {(column - 5.5F) * size, (3.5F - row) * size, 0};
    }

    template <class T>
    T& Place(const std::string& layout, float column, float row) {
        // Make sets the position before it returns, so the view already stands in its cell when
        // the caller initialises it.
        return Make<T>(layout, Cell(column, row));
    }
};

TEST_F(PieceShots, EveryPieceKindInItsStates) {
    const std::vector<ElementColor> colors{ElementColor::Purple, ElementColor::Blue,  ElementColor::Red,
                                           ElementColor::Yellow, ElementColor::Green, ElementColor::Orange,
                                           ElementColor::Cyan};
    // Kept as base pointers, so one loop at the end can check the alpha of chips, jokers, bombs
    // and police boats alike.
    std::vector<BaseElementView*> hints;
    // Row 0: the seven colours facing down, a marked chip, a hint chip.
    for (std::size_t i = 0; i < colors.size(); ++i)
        Place<ChipView>("ChipView", static_cast<float>(i), 0)
            .Initialize(Chip(ElementDirection::Down, colors[i], false, false), true, true);
    // In Chip the third flag makes a hint copy and the fourth gives a mark.
    Place<ChipView>("ChipView", 8, 0)
        .Initialize(Chip(ElementDirection::Down, ElementColor::Red, false, true), true, true);
    auto& hintChip = Place<ChipView>("ChipView", 10, 0);
    hintChip.Initialize(Chip(ElementDirection::Down, ElementColor::Red, true, false), true, true);
    hints.push_back(&hintChip);

    // Row 1.5: chips turned, jokers, bombs and police boats, each beside its hint copy.
    const std::vector<ElementDirection> turns{ElementDirection::Left, ElementDirection::Up, ElementDirection::Right};
    for (std::size_t i = 0; i < turns.size(); ++i)
        Place<ChipView>("ChipView", static_cast<float>(i), 1.5F)
            .Initialize(Chip(turns[i], ElementColor::Green, false, false), true, true);
    Place<JokerView>("JokerView", 3.5F, 1.5F).Initialize(Joker(ElementDirection::Down, false), true);
    auto& hintJoker = Place<JokerView>("JokerView", 4.5F, 1.5F);
    hintJoker.Initialize(Joker(ElementDirection::Down, true), true);
    hints.push_back(&hintJoker);
    Place<BombView>("BombView", 6, 1.5F).Initialize(Bomb(ElementDirection::Right, false), true);
    auto& hintBomb = Place<BombView>("BombView", 7, 1.5F);
    hintBomb.Initialize(Bomb(ElementDirection::Right, true), true);
    hints.push_back(&hintBomb);
    Place<PoliceView>("PoliceView", 8.5F, 1.5F).Initialize(Police(ElementDirection::Left, false));
    auto& hintPolice = Place<PoliceView>("PoliceView", 9.5F, 1.5F);
    hintPolice.Initialize(Police(ElementDirection::Left, true));
    hints.push_back(&hintPolice);

    // Row 3.5: a container of four colours, a random container of seven, a closed and an open block.
    Place<ContainerView>("ContainerView", 1, 3.5F)
        .Initialize(Container(std::make_shared<std::vector<ElementColor>>(std::vector<ElementColor>{
            ElementColor::Red, ElementColor::Blue, ElementColor::Green, ElementColor::Yellow})));
    Place<RandomContainerView>("RandomContainerView", 3.5F, 3.5F)
        .Initialize(RandomContainer(std::make_shared<std::vector<ElementColor>>(colors)));
    Place<BlockView>("BlockView", 6, 3.5F).Initialize(Block(ElementDirection::Down, 2), true, true);
    auto& opened = Place<BlockView>("BlockView", 7.5F, 3.5F);
    opened.Initialize(Block(ElementDirection::Down, 2), true, true);
    // Both blocks are initialised alike; this call is what opens the second one.
    opened.ActivateElement();
    Place<ChestView>("ChestView", 9, 3.5F).Initialize(Chest(2));
    Place<ChestView>("ChestView", 10, 3.5F).Initialize(Chest(1));

    // Row 5.5: a block facing right with its barrier, barriers facing up and down, charges of both levels.
    Place<BlockView>("BlockView", 0, 5.5F).Initialize(Block(ElementDirection::Right, 2), true, true);
    Place<BlockDummyView>("BlockDummyView", 1, 5.5F).Initialize(BlockDummy(ElementDirection::Right), true, 1);
    Place<BlockDummyView>("BlockDummyView", 2, 5.5F).Initialize(BlockDummy(ElementDirection::Right), false, 2);
    Place<BlockDummyView>("BlockDummyView", 3.5F, 5.5F).Initialize(BlockDummy(ElementDirection::Left), true, 1);
    Place<BlockDummyView>("BlockDummyView", 5, 5.5F).Initialize(BlockDummy(ElementDirection::Up), true, 1);
    Place<BlockDummyView>("BlockDummyView", 6, 5.5F).Initialize(BlockDummy(ElementDirection::Down), false, 2);
    Place<ChargeView>("ChargeView", 8, 5.5F).Initialize(Charge(ElementDirection::Down, 1));
    Place<ChargeView>("ChargeView", 9, 5.5F).Initialize(Charge(ElementDirection::Right, 2));
    Place<ChargeView>("ChargeView", 10, 5.5F).Initialize(Charge(ElementDirection::Up, 3));

    // Row 7: a bomb going off, and a joker falling with its wake open.
    auto& exploding = Place<BombView>("BombView", 1.5F, 7.3F);
    exploding.Initialize(Bomb(ElementDirection::Down, false), true);
    auto& falling = Place<JokerView>("JokerView", 7, 7);
    falling.Initialize(Joker(ElementDirection::Down, false), true);

    // A frame lasts 0.01 s, so the views animate for 0.4 s before the bomb is set off.
    Step(40);
    exploding.RemoveBombElement(Bomb(ElementDirection::Down, false), {}, nullptr, nullptr);
    // These 44 frames and the 2 after the fall begins put the picture 0.46 s into the blast.
    // Changing either count changes the moment that is caught.
    Step(44);
    falling.StartMove();
    // The wake's opacity follows speed over MaxVelocity, which the fixture sets to 12, so 10 gives
    // about 0.83 without waiting for gravity to build it up.
    falling.Velocity = 10;  // a fall under way: most of the wake shows
    falling.MoveToPointWithAcceleration({falling.GetNode().LocalPosition().x, -4}, nullptr);
    // Two frames hold one fixed step.
    Step(2);
    // Asserted while time still runs: a failed ASSERT leaves the test at once, and after the scale
    // is zeroed that would skip the line that restores it.
    ASSERT_EQ(exploding.Match()->AnimationName(), BombView::DestroyAnimationName);
    EXPECT_GT(falling.Velocity, 0);
    Engine::Time::SetTimeScale(0);
    Step(2);
    Save("pieces.png");
    // The time scale is static and outlives this test's fixture, so it is put back. Save reports
    // through EXPECT, which lets a failed save still reach this line.
    Engine::Time::SetTimeScale(1);

    for (BaseElementView* hint : hints) EXPECT_FLOAT_EQ(hint->Alpha(), 0.5F);
    // The waves have an alpha of their own, so the view's alpha alone would not show that they are
    // faded too.
    EXPECT_FLOAT_EQ(hintChip.Waves()->Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(hintJoker.Waves()->Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(hintBomb.Waves()->Alpha(), 0.5F);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
