/*
 * Checks the base classes that board pieces, decorators, floor tiles and goals are built on,
 * through small subclasses that override just enough to be told apart from them. Ids come from
 * static counters that outlive a test, so the ids handed out are checked against each other rather
 * than against exact values. Decorators are chained around one another to show which answers come
 * from the wrapped element and which from the decorator's own state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board/Elements/Base/BaseDecorator.h"
#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Base/BaseFloor.h"
#include "board/Slot.h"
#include "board/Tasks/BaseTask.h"

namespace Tidewell::Game {
namespace {

// A piece that falls, matches pieces like itself and can be removed, unlike the base.
class Piece : public BaseElement {
public:
    explicit Piece(int colour) : BaseElement(ElementDirection::Down), Colour(colour) {}
    bool Removable() const override { return true; }
    bool Matching() const override { return true; }
    bool IsMatch(const std::shared_ptr<IElement>& element) const override {
        // The cast gives null for a null element or one of another class, so both count as no
        // match.
        const auto other = std::dynamic_pointer_cast<Piece>(element);
        return other && other->Colour == Colour;
    }
    // Colour 0 is the one that does not fall; the decorator test uses it to see a false answer
    // pass through.
    bool Falling() const override { return Colour != 0; }
    int Colour;
};

class Wrap : public BaseDecorator {
public:
    explicit Wrap(std::shared_ptr<IElement> element) { SetElement(std::move(element)); }
};

class Goal : public BaseTask {
public:
    using BaseTask::BaseTask;
    bool Validate(const std::shared_ptr<INode>& /*node*/, const RemoveElementOptions& /*options*/) override {
        return true;
    }
    void Setup(Tidewell::Game::Game& /*game*/) override {}
};

TEST(ElementBases, NumberedElementsTakeConsecutiveIds) {
    const BaseElement first(ElementDirection::Left);
    const BaseElement second(ElementDirection::Up);
    EXPECT_EQ(second.Uid(), first.Uid() + 1);
    EXPECT_EQ(BaseElement::CurrentUid, second.Uid());
    EXPECT_EQ(first.GetDirection(), ElementDirection::Left);

    // Default-constructed elements and decorators keep id 0 and leave the counter alone, so the
    // last check still finds the second element's id there.
    const BaseElement unnumbered;
    EXPECT_EQ(unnumbered.Uid(), 0);
    EXPECT_EQ(unnumbered.GetDirection(), ElementDirection::None);
    const Wrap wrap(nullptr);
    EXPECT_EQ(wrap.Uid(), 0);
    EXPECT_EQ(wrap.GetDirection(), ElementDirection::None);
    EXPECT_EQ(BaseElement::CurrentUid, second.Uid());
}

TEST(ElementBases, FloorTilesCountOnTheirOwn) {
    // Read first, because earlier tests in the same run may have moved the counter; two new floor
    // tiles must not.
    const int elements = BaseElement::CurrentUid;
    const BaseFloor first;
    const BaseFloor second;
    EXPECT_EQ(second.Uid(), first.Uid() + 1);
    EXPECT_GT(first.Uid(), 0);
    EXPECT_EQ(BaseElement::CurrentUid, elements);
}

TEST(ElementBases, RemovingABrakingElement) {
    BaseElement element(ElementDirection::Down);
    EXPECT_TRUE(element.NotBusy());
    element.Brake();
    element.Remove();
    EXPECT_FALSE(element.GetBrakingNow());
    EXPECT_TRUE(element.Removed());
    EXPECT_FALSE(element.NotBusy());
    EXPECT_FALSE(element.CanMove());
    EXPECT_FALSE(element.CanBeRemoved({}));
}

TEST(ElementBases, StatesOfAMoveAndATrap) {
    BaseElement element(ElementDirection::Down);
    element.Move();
    EXPECT_TRUE(element.MovingNow());
    EXPECT_FALSE(element.CanMove());
    element.NotifyMoveCompleted();
    element.Catch();
    EXPECT_TRUE(element.Catched());
    EXPECT_EQ(element.GetState(), ElementState::Catched);
    element.Release();
    EXPECT_TRUE(element.NotBusy());
}

TEST(ElementBases, DecoratorAnswersForWhatItWrapsButMovesOnItsOwnState) {
    auto chip = std::make_shared<Piece>(2);
    auto wrap = std::make_shared<Wrap>(chip);
    EXPECT_TRUE(wrap->Falling());
    EXPECT_TRUE(wrap->Removable());
    EXPECT_TRUE(wrap->IsMatch(std::make_shared<Piece>(2)));
    EXPECT_FALSE(wrap->IsMatch(std::make_shared<Piece>(3)));
    EXPECT_FALSE(std::make_shared<Wrap>(std::make_shared<Piece>(0))->Falling());

    // Only the chip is moving here. The decorator's own state is still idle, so it can be moved
    // and removed; after its own Remove it refuses, and NextState hands back the chip.
    chip->Move();
    EXPECT_TRUE(wrap->CanBeRemoved({}));
    EXPECT_TRUE(wrap->CanMove());
    wrap->Remove();
    EXPECT_FALSE(wrap->CanBeRemoved({}));
    EXPECT_EQ(wrap->NextState({}), chip);

    // With nothing wrapped the decorator still has to answer: falling yes, removable no.
    const Wrap empty(nullptr);
    EXPECT_TRUE(empty.Falling());
    EXPECT_FALSE(empty.Removable());
}

TEST(ElementBases, PrimaryElementIsTheInnermostPiece) {
    auto chip = std::make_shared<Piece>(1);
    auto box = std::make_shared<Wrap>(chip);
    auto rope = std::make_shared<Wrap>(box);
    EXPECT_EQ(rope->GetPrimaryElement(), chip);

    auto other = std::make_shared<Piece>(4);
    // The replacement goes in at the deepest decorator: box now holds the new piece, while rope
    // still holds box.
    rope->SetPrimaryElement(other);
    EXPECT_EQ(box->GetElement(), other);
    EXPECT_EQ(rope->GetElement(), box);
}

TEST(ElementBases, RecursiveDisposeClearsEveryBackReference) {
    auto slot = std::make_shared<Slot>();
    auto chip = std::make_shared<Piece>(1);
    auto box = std::make_shared<Wrap>(chip);
    auto rope = std::make_shared<Wrap>(box);
    // The inner layers are given the slot too, so the dispose has something to clear at each
    // depth.
    chip->SetSlot(slot);
    box->SetSlot(slot);
    slot->SetElement(rope);
    rope->RecursiveDispose();
    EXPECT_EQ(chip->GetSlot(), nullptr);
    EXPECT_EQ(box->GetSlot(), nullptr);
    EXPECT_EQ(box->GetElement(), nullptr);
    EXPECT_EQ(rope->GetSlot(), nullptr);
    EXPECT_EQ(rope->GetElement(), nullptr);
}

TEST(ElementBases, GoalAmounts) {
    Goal none(0);
    EXPECT_TRUE(none.Completed());

    Goal two(2);
    EXPECT_FALSE(two.Completed());
    // Three increases against a goal of two: the current amount runs on to 3, while the remaining
    // amount stops at 0 instead of going to -1.
    for (int i = 0; i < 3; ++i) two.Increase();
    EXPECT_TRUE(two.Completed());
    EXPECT_EQ(two.CurrentAmount(), 3);
    EXPECT_EQ(two.RemainingAmount(), 0);
    // Two calls raise the requirement from 2 to 4; with 3 counted, 1 remains, and Complete then
    // lifts the count to 4.
    two.IncreaseRemaining();
    two.IncreaseRemaining();
    EXPECT_EQ(two.RemainingAmount(), 1);
    two.Complete();
    EXPECT_EQ(two.CurrentAmount(), 4);
}

TEST(ElementBases, RemovalOptionsAreCopiedNeverShared) {
    const RemoveElementOptions defaults;
    EXPECT_FALSE(defaults.Secondary || defaults.Sudo || defaults.Silent || defaults.IgnoreNextState ||
                 defaults.Disappear);
    EXPECT_FALSE(defaults.Source || defaults.Reagent || defaults.RecoilSource);
    EXPECT_FALSE(defaults.Booster || defaults.MatchID);

    RemoveElementOptions original;
    original.Secondary = true;
    original.Booster = BoosterType::Bomb;
    original.MatchID = "abc";
    // The copy takes Secondary along; the later writes to it must leave the original's flags,
    // optionals and element pointer as they were.
    auto passedOn = original;
    passedOn.Silent = true;
    passedOn.Booster = BoosterType::Joker;
    passedOn.MatchID = "other";
    passedOn.RecoilSource = std::make_shared<Piece>(1);
    EXPECT_FALSE(original.Silent);
    EXPECT_EQ(original.Booster, BoosterType::Bomb);
    EXPECT_EQ(original.MatchID, "abc");
    EXPECT_EQ(original.RecoilSource, nullptr);
    EXPECT_TRUE(passedOn.Secondary);
}

}  // namespace
}  // namespace Tidewell::Game
