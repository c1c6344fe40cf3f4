/*
 * Checks the piece views one behaviour at a time: which skin, picture and layer they take, which
 * animation and sound they start, and when they answer the board. A test builds a view from its
 * layout, initialises it with a board element, calls it as the board would, and steps the virtual
 * clock by an exact number of frames. Callbacks count their calls, so a test can tell an answer
 * given inside the call from one given a frame or a physics step later. Sounds are read from the
 * fixture's recorder, whose counts add up over a whole test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"
#include "board_view/BaseDecoratorView.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/BlockDummyView.h"
#include "board_view/Pieces/BombView.h"
#include "board_view/Pieces/ChargeView.h"
#include "board_view/Pieces/ChestView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/ContainerDummyView.h"
#include "board_view/Pieces/ContainerView.h"
#include "board_view/Pieces/JokerTrailView.h"
#include "board_view/Pieces/JokerView.h"
#include "board_view/Pieces/PieceArt.h"
#include "board_view/Pieces/PoliceView.h"
#include "board_view/Pieces/SeagullView.h"
#include "board_view/ViewPool.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Skeleton::SkeletonAnimation;

// Gives an empty string for a missing skeleton, so comparing with a name fails cleanly instead of
// crashing. An empty result also stands for a track with nothing playing.
std::string Playing(const SkeletonAnimation* skeleton, int track = 0) {
    return skeleton != nullptr ? skeleton->State().CurrentAnimationName(track) : "";
}

// Puts the chip at the field's origin. Chips made in the same test overlap there, which is
// harmless because these tests read state and not pixels.
ChipView& MakeChip(PieceViews& world, Chip chip, bool hasWaves = true) {
    auto& view = world.Make<ChipView>("ChipView");
    view.Initialize(chip, hasWaves, true);
    return view;
}

TEST_F(PieceViews, AChipTakesItsColoursSkinAndItsDirectionsDataAndAHintCopyDrawsAtHalfAlpha) {
    auto& chip = MakeChip(*this, Chip(ElementDirection::Left, ElementColor::Cyan, false, false));
    EXPECT_EQ(chip.Main()->SkinName(), "cyan");
    // Compares asset pointers, so it relies on PieceArt giving the same object for the same
    // resources and path.
    EXPECT_EQ(chip.Main()->SkeletonDataAsset(), PieceArt::Skeleton(resources.get(), "Skeletons/Board/ChipLeft"));
    EXPECT_EQ(chip.Layer(), FieldViewUtils::Layers::Base);
    EXPECT_EQ(chip.Waves()->SortingOrder(), FieldViewUtils::Layers::Waves);
    EXPECT_FLOAT_EQ(chip.Alpha(), 1);
    // A chip with no direction falls back to the data of one facing down.
    chip.Redirect(ElementDirection::None);
    EXPECT_EQ(chip.Main()->SkeletonDataAsset(), PieceArt::Skeleton(resources.get(), "Skeletons/Board/ChipDown"));

    auto& hint = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, true, false));
    EXPECT_FLOAT_EQ(hint.Main()->Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(hint.Waves()->Alpha(), 0.5F);
    // A hint copy goes at once, answering before it goes back.
    bool answeredWhileActive = false;
    // The callback reads the node's state itself, because the order matters: the board must hear
    // back while the view is still active. No frame is stepped, so the answer has to come inside
    // the call.
    hint.RemoveElement(false, {}, [&] { answeredWhileActive = hint.GetNode().ActiveSelf(); });
    EXPECT_TRUE(answeredWhileActive);

    // A value that names no colour throws here, whereas the joker's SkinOf falls back to its
    // default skin.
    EXPECT_THROW(ChipView::SkinOf(static_cast<ElementColor>(9)), std::logic_error);
}

TEST_F(PieceViews, AFallingChipStartsItsAnimationOnceAndLandsWithTheCollision) {
    auto& chip = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Green, false, true));
    chip.StartMove();
    EXPECT_EQ(Playing(chip.Main()), ChipView::MovingAnimationName);
    EXPECT_EQ(Playing(chip.Waves()), ChipView::MovingAnimationName);
    EXPECT_EQ(Playing(chip.Mark()), ChipView::MarkMoveAnimationName);
    // The track entry is held because the animation's name would be the same after a restart; an
    // unchanged entry proves that the second StartMove left the running animation alone.
    auto entry = chip.Main()->State().GetCurrent(0);
    Step(5);
    chip.StartMove();
    EXPECT_EQ(chip.Main()->State().GetCurrent(0), entry) << "not restarted";
    EXPECT_EQ(audio->Count(ChipView::StartMoveSoundId), 1);

    int landed = 0;
    // The landing is answered inside the call, before the finishing animation has played. The
    // board therefore does not wait for the visuals.
    chip.StopMove(ElementDirection::Down, [&] { ++landed; });
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Playing(chip.Main()), ChipView::MoveFinishAnimationName);
    EXPECT_EQ(Playing(chip.Mark()), ChipView::IdleAnimationName);
    EXPECT_EQ(audio->Count(ChipView::CollisionSoundId), 1);
    // 60 frames are 0.6 s, long enough for the landing animation to end and the queued idle to
    // take over.
    Step(60);
    EXPECT_EQ(Playing(chip.Main()), ChipView::IdleAnimationName) << "idle follows the landing";
}

// The exit animation runs in proportion to the chip's speed: 15.5 plays it at normal rate and 31,
// twice as fast, at 2.
TEST_F(PieceViews, AChipLeavesThroughAnExitAtItsSpeed) {
    struct Case {
        float velocity;
        float timeScale;
    };
    for (const Case& each : std::vector<Case>{{15.5F, 1}, {31, 2}}) {
        auto& chip = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, false));
        chip.Disappear(each.velocity);
        // The exit plays on track 1, above the base animation on track 0, so that is the track to
        // read.
        auto entry = chip.Main()->State().GetCurrent(1);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->AnimationName(), ChipView::DisappearAnimationName);
        EXPECT_FLOAT_EQ(entry->TimeScale(), each.timeScale);
        // The animation is entered 0.12 s in, whatever the speed.
        EXPECT_FLOAT_EQ(entry->TrackTime(), 0.12F);
        EXPECT_EQ(chip.Waves()->State().CurrentAnimationName(1), ChipView::DisappearAnimationName);
    }
}

TEST_F(PieceViews, AChipRemovedWithoutAnimationAnswersAFrameLaterAndAHiddenOneAtOnce) {
    auto& chip = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, false));
    int answers = 0;
    // The first flag asks for removal without animation. The answer still waits for the next
    // frame, so a caller must not count on it when the call returns.
    chip.RemoveElement(true, {}, [&] { ++answers; });
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Playing(chip.Main()), "") << "no destroy animation";
    Step();
    EXPECT_EQ(answers, 1);

    auto& hidden = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, false));
    hidden.Hide();
    // Animation is allowed here, yet a hidden chip has nothing to show and answers inside the
    // call.
    hidden.RemoveElement(false, {}, [&] { ++answers; });
    EXPECT_EQ(answers, 2);

    auto& animated = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, false));
    animated.RemoveElement(false, {}, [&] { ++answers; });
    const std::string destroy = Playing(animated.Main());
    // A chip may play one of three destroy animations, so the test accepts them all instead of
    // fixing one.
    EXPECT_TRUE(destroy == "match" || destroy == "match2" || destroy == "match3") << destroy;
    Step(60);
    EXPECT_EQ(answers, 3);
}

TEST_F(PieceViews, AChipBackInItsPoolLosesItsMarkAndScale) {
    // The pool calls this factory when it needs a new view. Disposing a spawned chip sends it back
    // to the pool, as the inactive count at the end shows.
    ViewPool<ChipView, BaseElementView> pool([this]() -> ChipView& { return Make<ChipView>("ChipView"); });
    ChipView& chip = pool.Spawn();
    chip.Initialize(Chip(ElementDirection::Down, ElementColor::Purple, false, true), true, true);
    ASSERT_TRUE(chip.Mark()->GetNode().ActiveSelf());
    // Leaves the chip marked and shrunk, so that whatever Dispose fails to reset would show up on
    // the next piece to reuse the view.
    chip.GetNode().SetLocalScale({0.3F, 0.3F, 1});
    chip.Dispose();
    EXPECT_FALSE(chip.HasMark());
    EXPECT_FALSE(chip.Mark()->GetNode().ActiveSelf());
    EXPECT_EQ(chip.GetNode().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(pool.NumInactive(), 1U);
}

TEST_F(PieceViews, AMarkSpawnedLaterDrawsAboveTheBoardAndARevealedMarkSettlesOnItsCell) {
    auto& chip = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, false));
    chip.SpawnMark();
    EXPECT_TRUE(chip.Mark()->GetNode().ActiveSelf());
    EXPECT_EQ(chip.Mark()->SortingOrder(), ChipView::SpawnedMarkOrder);
    chip.RemoveMark();
    EXPECT_FALSE(chip.Mark()->GetNode().ActiveSelf());

    auto& marked = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, true));
    // The offset is given before the reveal, since the mark must end on the chip's own layer: 40
    // plus the base layer.
    marked.UpdateLayerOffset(40);
    marked.PoseForReveal();
    EXPECT_FLOAT_EQ(marked.Alpha(), 0);
    // The chip is visible at once, but its mark stays on the animation layer until the reveal has
    // played out, and only then drops to its cell.
    marked.Reveal(false);
    EXPECT_FLOAT_EQ(marked.Alpha(), 1);
    EXPECT_EQ(marked.Mark()->SortingOrder(), FieldViewUtils::Layers::Animation);
    Step(60);
    EXPECT_EQ(marked.Mark()->SortingOrder(), 40 + FieldViewUtils::Layers::Base);
    EXPECT_EQ(audio->Count(BaseElementView::AninmatedRevealSoundId), 1);
}

TEST_F(PieceViews, AChipWithoutAnAudioPlayerStillAnimates) {
    auto& chip = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, false));
    // Replaces the player that Make supplied with null. The fixture's recorder stays alive, so its
    // zero count shows that nothing was played through it.
    chip.SetDependencies(settings, nullptr, resources);
    chip.Touch();
    EXPECT_EQ(Playing(chip.Main()), ChipView::TouchAnimationName);
    EXPECT_EQ(audio->Count(ChipView::TouchSoundId), 0);
}

TEST_F(PieceViews, ASeagullFliesOnceFromTheChipAndGoesBackToItsPool) {
    ViewPool<SeagullView> pool([this]() -> SeagullView& {
        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) {
            // Resources are handed over before the node wakes, in the same hook that Make uses for
            // the piece views.
            root.GetComponent<SeagullView>()->SetResources(resources);
        };
        return *ui.Loader().Instantiate("Layouts/Board/SeagullView", *field, options).RootComponent<SeagullView>();
    });
    SeagullView& gull = pool.Spawn();
    gull.Inititalize();
    EXPECT_EQ(gull.Animation()->SortingOrder(), SeagullView::Order);
    gull.Emit({1.5F, -0.5F, 0});
    EXPECT_EQ(gull.GetNode().WorldPosition(), (Engine::Vector3{1.5F, -0.5F, 0}));
    EXPECT_EQ(Playing(gull.Animation()), SeagullView::DestroyAnimationName);
    // Nothing tells the gull to leave: within this second its flight ends and it goes back to the
    // pool by itself.
    Step(100);
    EXPECT_EQ(pool.NumInactive(), 1U);
}

TEST_F(PieceViews, TheJokersWakeIsBuiltOnceFadesWithSpeedAndOpensOnlyWhileFalling) {
    // Half of 255 is 127.5, which rounds to 128. The third case shows the limit: a second argument
    // of 2 still gives 255 and does not overflow the byte.
    EXPECT_EQ(JokerTrailView::AlphaByte(0.5F, 1), 128);
    EXPECT_EQ(JokerTrailView::AlphaByte(1, 1), 0);
    EXPECT_EQ(JokerTrailView::AlphaByte(0, 2), 255);

    auto& joker = Make<JokerView>("JokerView");
    joker.Initialize(Joker(ElementDirection::Left, false), true);
    JokerTrailView* trail = joker.Trail();
    ASSERT_NE(trail, nullptr);
    const int quads = trail->Offset();
    EXPECT_EQ(quads, 16);
    EXPECT_EQ(trail->Renderer()->SortingOrder(), JokerView::TrailOrder);
    EXPECT_EQ(joker.TrailTransform()->LocalPosition(), (Engine::Vector3{0.25F, 0, 0}));
    EXPECT_FLOAT_EQ(joker.TrailTransform()->LocalRotation(), -90);
    // With an x scale of 0 the wake exists but has no width, so StartMove can open it without
    // building a mesh.
    EXPECT_EQ(joker.TrailTransform()->LocalScale(), (Engine::Vector3{0, 1, 0})) << "collapsed until it falls";
    EXPECT_EQ(joker.TrailParticleOrder(), FieldViewUtils::Layers::Base + 2);
    joker.Redirect(ElementDirection::Up);
    joker.Redirect(ElementDirection::Up);
    EXPECT_EQ(trail->Offset(), quads) << "nothing rebuilt";
    // 16 quads of 4 vertices make 64. Turning the joker twice adds none, so redirects do not make
    // the mesh grow.
    EXPECT_EQ(trail->Vertices().size(), 64U);

    joker.StartMove();
    EXPECT_EQ(joker.TrailTransform()->LocalScale(), Engine::Vector3::One());
    EXPECT_TRUE(joker.TrailParticles()->IsPlaying());
    joker.MoveToPointWithAcceleration({0, -3}, nullptr);
    EXPECT_TRUE(joker.TrailRoutineRunning());
    // 20 fixed steps are 40 frames, or 0.4 s of falling.
    Physics(20);
    // Opaque at the joker's end at this speed ratio, nothing beyond it.
    const float ratio = joker.Velocity / settings->MaxVelocity;
    const auto& colors = trail->Renderer()->GetMesh().Colors();
    ASSERT_EQ(colors.size(), 64U);
    // The colour is compared with the speed ratio read after the same steps, capped at 1 because
    // alpha cannot go higher. Vertex 0 lies at the joker and vertex 63 at the far end.
    EXPECT_NEAR(colors[0].a, std::min(1.0F, ratio), 0.02F);
    EXPECT_EQ(colors[63].a, 0);
    Physics(100);
    joker.StopMove(ElementDirection::Down, nullptr);
    // Halving brings the speed to zero very late: even 12, the top speed, is still about 1e-17
    // after 60 halvings, and the routine runs on. Another 200 take it below the smallest float,
    // where it becomes zero and the routine can end.
    Physics(60);
    EXPECT_TRUE(joker.TrailRoutineRunning()) << "the speed halves every step";
    Physics(200);
    EXPECT_FALSE(joker.TrailRoutineRunning()) << "it ends once the speed has decayed to nothing";

    auto& plain = Make<JokerView>("JokerView");
    // With the flag off no quads are built, and moving starts no wake routine.
    plain.Initialize(Joker(ElementDirection::Down, false), false);
    EXPECT_EQ(plain.Trail()->Offset(), 0);
    plain.MoveToPointWithAcceleration({0, -1}, nullptr);
    EXPECT_FALSE(plain.TrailRoutineRunning());
}

TEST_F(PieceViews, AJokerAsksForItsSoundAtInstallAndSpawnAndTurnsToTheColourItClears) {
    auto& joker = Make<JokerView>("JokerView");
    joker.Initialize(Joker(ElementDirection::Down, false), true);
    joker.Install(false);
    joker.SpawnElement(false, nullptr);
    // Install and SpawnElement each ask for the sound, so the two calls in a row count twice.
    EXPECT_EQ(audio->Count(JokerView::SpawnSoundId), 2);
    EXPECT_EQ(JokerView::SkinOf(std::nullopt), std::string("default"));
    EXPECT_EQ(JokerView::SkinOf(static_cast<ElementColor>(12)), std::string("default"));

    // With no colour to clear, the joker keeps the default skin but still blows up with its sound.
    joker.RemoveJokerElement(Joker(ElementDirection::Down, false), std::nullopt, false, nullptr);
    EXPECT_EQ(joker.Main()->SkinName(), "default");
    EXPECT_EQ(Playing(joker.Main()), JokerView::DestroyAnimationName);
    EXPECT_EQ(audio->Count(JokerView::ExplodeSoundId), 1);

    auto& hint = Make<JokerView>("JokerView");
    hint.Initialize(Joker(ElementDirection::Down, true), true);
    EXPECT_FLOAT_EQ(hint.Alpha(), 0.5F);
    hint.RemoveJokerElement(Joker(ElementDirection::Down, true), ElementColor::Red, false, nullptr);
    EXPECT_EQ(audio->Count(JokerView::ExplodeSoundId), 1) << "a hint copy leaves silently";
}

TEST_F(PieceViews, ContainerChipsFillRowsOfThreeFromTheTop) {
    auto& four = Make<ContainerView>("ContainerView");
    // Four chips leave the second row unfinished and seven start a third, so together they cover
    // both ways a row can break off.
    four.Initialize(Container(std::make_shared<std::vector<ElementColor>>(
        std::vector<ElementColor>{ElementColor::Red, ElementColor::Blue, ElementColor::Green, ElementColor::Cyan})));
    auto& seven = Make<ContainerView>("ContainerView");
    seven.Initialize(Container(std::make_shared<std::vector<ElementColor>>(7, ElementColor::Yellow)));
    // Chip i sits at x = (i % 3 - 1) * 0.5 and y = 0.25 - 0.5 * (i / 3) with whole division. Chip
    // 6 gives x = -0.5 and y = -0.75.
    const std::vector<Engine::Vector3> expected{{-0.5F, 0.25F, 0},  {0, 0.25F, 0},  {0.5F, 0.25F, 0},
                                                {-0.5F, -0.25F, 0}, {0, -0.25F, 0}, {0.5F, -0.25F, 0},
                                                {-0.5F, -0.75F, 0}};
    ASSERT_EQ(four.Chips().size(), 4U);
    ASSERT_EQ(seven.Chips().size(), 7U);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(seven.Chips()[i].Get()->GetNode().LocalPosition(), expected[i]) << i;
        EXPECT_EQ(seven.Chips()[i].Get()->GetNode().LocalScale(), Engine::Vector3::One() * 0.85F);
    }
    // A row that is not full keeps its left alignment, so the fourth of four chips takes the same
    // place as the fourth of seven.
    EXPECT_EQ(four.Chips()[3].Get()->GetNode().LocalPosition(), expected[3]);
    // The offset must reach the inner chips as well. They sit one order above the container, 821
    // over 820, which keeps them in front of it.
    four.UpdateLayerOffset(20);
    EXPECT_EQ(four.Layer(), 820);
    EXPECT_EQ(four.Chips()[0].Get()->Renderer()->SortingOrder(), 821);

    // Posing for a reveal does not hide it.
    four.Install(true);
    EXPECT_FLOAT_EQ(four.Alpha(), 1);
}

TEST_F(PieceViews, ABarrierRetractsTowardItsBlockByItsLevelAndNearerPiecesDrawOnTop) {
    struct Case {
        int level;
        float slide;
    };
    std::vector<int> layers;
    // The slide is 0.75 for each level past the first, so level 3 moves 1.5. A barrier facing
    // right moves left, back toward its block.
    for (const Case& each : std::vector<Case>{{1, 0}, {2, 0.75F}, {3, 1.5F}}) {
        auto& barrier = Make<BlockDummyView>("BlockDummyView");
        barrier.Initialize(BlockDummy(ElementDirection::Right), each.level == 1, each.level);
        // The rest position is not zero, so the slide is measured from it. It has to be read
        // before the removal starts.
        const float before = barrier.BarrierTransform()->LocalPosition().x;
        barrier.RemoveElement(false, {}, nullptr);
        // The layer is read after the removal has begun. It comes to 1400 minus the level, so the
        // barrier nearest its block is drawn on top.
        layers.push_back(barrier.Layer());
        // Wait and slide end at 0.367 s and the view leaves after 0.4 s. 38 frames fall between
        // the two; fewer would catch the slide unfinished, and a few more could find the view
        // gone.
        Step(38);  // the 0.1 s wait and the 0.267 s slide, inside the bar's 0.4 s "action"
        EXPECT_NEAR(barrier.BarrierTransform()->LocalPosition().x, before - each.slide, 1e-4) << each.level;
    }
    EXPECT_EQ(layers, (std::vector<int>{1399, 1398, 1397}));
    EXPECT_EQ(audio->Count(BlockDummyView::DestroySoundId), 3);

    auto& left = Make<BlockDummyView>("BlockDummyView");
    left.Initialize(BlockDummy(ElementDirection::Left), true, 1);
    EXPECT_TRUE(left.Barrier()->FlipX());
    EXPECT_EQ(left.BarrierTransform()->LocalPosition(), (Engine::Vector3{0.51F, 0, 0}));
}

TEST_F(PieceViews, ChestsAndChargesPickTheirPicturesByLevel) {
    auto& chest = Make<ChestView>("ChestView");
    chest.Initialize(Chest(2));
    // Level 2 is the closed chest and level 1 the opened one. A level with no picture throws, so a
    // bad level cannot pass unseen.
    EXPECT_EQ(chest.Renderer()->GetSprite(), PieceArt::Sprite("chest_closed"));
    chest.Switch(1);
    EXPECT_EQ(chest.Renderer()->GetSprite(), PieceArt::Sprite("chest_opened"));
    EXPECT_THROW(chest.Switch(3), std::logic_error);

    auto& charge = Make<ChargeView>("ChargeView");
    charge.Initialize(Charge(ElementDirection::Left, 3));
    EXPECT_EQ(charge.Renderer()->GetSprite(), PieceArt::Sprite("charge_full"));
    EXPECT_FLOAT_EQ(charge.BodyTransform()->LocalRotation(), -90);
    EXPECT_EQ(charge.Waves()->SortingOrder(), FieldViewUtils::Layers::Waves);
    // Posed for a reveal, a charge hides until Reveal is called, unlike a container, which stays
    // visible.
    charge.Install(true);
    EXPECT_FLOAT_EQ(charge.Alpha(), 0);
    charge.Reveal(false);
    EXPECT_FLOAT_EQ(charge.Alpha(), 1);
    charge.StartMove();
    EXPECT_EQ(charge.Layer(), FieldViewUtils::Layers::Base);
}

TEST_F(PieceViews, DummyViewsDrawNothingAndStillTakeAPhysicsStepToLeave) {
    auto& dummy = Make<ContainerDummyView>("ContainerDummyView");
    dummy.Initialize(ContainerDummy());
    EXPECT_EQ(dummy.GetNode().ChildCount(), 0U);
    int answers = 0;
    dummy.RemoveElement(false, {}, [&] { ++answers; });
    EXPECT_EQ(dummy.Layer(), FieldViewUtils::Layers::Animation);
    // A physics step comes every other frame, so a single frame is not enough for the answer. The
    // four frames after it are.
    Step();
    EXPECT_EQ(answers, 0);
    Physics(2);
    EXPECT_EQ(answers, 1);
}

TEST_F(PieceViews, ABombGoesOffWithItsLightAndAHintBombLeavesAtOnce) {
    auto& bomb = Make<BombView>("BombView");
    bomb.Initialize(Bomb(ElementDirection::Left, false), true);
    EXPECT_EQ(bomb.Layer(), FieldViewUtils::Layers::Base + 1);
    EXPECT_EQ(bomb.Match()->SortingOrder(), FieldViewUtils::Layers::Animation);
    EXPECT_EQ(bomb.Light()->SortingOrder(), BombView::LightOrder);
    EXPECT_EQ(bomb.LightTransform()->LocalPosition(), (Engine::Vector3{-0.4F, 0, 0}));
    EXPECT_FLOAT_EQ(bomb.LightTransform()->LocalRotation(), 90);

    bomb.StartMove();
    // Holding the entry shows that a second StartMove does not restart the fall.
    auto entry = bomb.Main()->State().GetCurrent(0);
    bomb.StartMove();
    EXPECT_EQ(bomb.Main()->State().GetCurrent(0), entry) << "a running fall animation goes on";

    int blasts = 0;
    int answers = 0;
    // The blast and the final answer are separate callbacks, counted apart because a hint copy
    // gives the second without the first.
    bomb.RemoveBombElement(
        Bomb(ElementDirection::Left, false), {}, [&](int) { ++blasts; }, [&] { ++answers; });
    EXPECT_EQ(Playing(bomb.Main()), BombView::MoveFinishAnimationName);
    float brightest = 0;
    // The bomb may be destroyed as it answers, so the loop reaches it through a reference that
    // gives null once it is gone.
    Engine::Ref<BombView> alive(bomb);
    // The flash is short, so the light is sampled frame by frame for its peak. The limit of 100
    // frames keeps the loop finite should no answer come.
    for (int i = 0; i < 100 && answers == 0; ++i) {
        Step();
        if (BombView* still = alive.Get()) brightest = std::max(brightest, still->Light()->Alpha());
    }
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(answers, 1);
    EXPECT_GT(brightest, 0.5F) << "the light flashed";
    EXPECT_EQ(audio->Count(BombView::ExplodeSoundId), 1);

    auto& hint = Make<BombView>("BombView");
    hint.Initialize(Bomb(ElementDirection::Down, true), true);
    EXPECT_FLOAT_EQ(hint.Alpha(), 0.5F);
    // No frame is stepped after this: the hint answers inside the call, and the blast count stays
    // at 1 from the real bomb.
    hint.RemoveBombElement(
        Bomb(ElementDirection::Down, true), {}, [&](int) { ++blasts; }, [&] { ++answers; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(blasts, 1);
}

TEST_F(PieceViews, BoostersKeepTheirLayerDuringTheSpawnWhileDecorated) {
    auto& bomb = Make<BombView>("BombView");
    bomb.Initialize(Bomb(ElementDirection::Down, false), false);
    bomb.SpawnElement(false, nullptr);
    // Spawning lifts the bomb to the animation layer, and two physics steps later it is back one
    // above the base.
    EXPECT_EQ(bomb.Layer(), FieldViewUtils::Layers::Animation);
    Physics(2);
    EXPECT_EQ(bomb.Layer(), FieldViewUtils::Layers::Base + 1);

    auto& decorated = Make<PoliceView>("PoliceView");
    decorated.Initialize(Police(ElementDirection::Down, false));
    // Set before the spawn, because it decides whether the spawn may change the layer. A decorated
    // booster stays where it was put through the whole animation.
    decorated.SetDecorated(true);
    decorated.SpawnElement(false, nullptr);
    EXPECT_EQ(decorated.Layer(), FieldViewUtils::Layers::Messages);
    Physics(2);
    EXPECT_EQ(decorated.Layer(), FieldViewUtils::Layers::Messages);
    EXPECT_EQ(audio->Count(PoliceView::SpawnSoundId), 1);

    auto& leaving = Make<BombView>("BombView");
    leaving.Initialize(Bomb(ElementDirection::Down, false), true);
    int answers = 0;
    leaving.DisappearBombElement(Bomb(ElementDirection::Down, false), [&] { ++answers; });
    EXPECT_EQ(answers, 0);
    Step();
    EXPECT_EQ(answers, 1);
}

TEST_F(PieceViews, APoliceBoatDrivesToItsEndBrakesAndLeavesOneTileOnUnlessItIsAHintCopy) {
    struct Case {
        bool hint;
        float endX;
        int blasts;
    };
    // The target is x = 3.9. The real boat runs one tile of 0.78 past it to 4.68, while the hint
    // copy stops at 3.9 and reports no blast.
    for (const Case& each : std::vector<Case>{{false, 3.9F + 0.78F, 1}, {true, 3.9F, 0}}) {
        auto& police = Make<PoliceView>("PoliceView");
        police.Initialize(Police(ElementDirection::Right, each.hint));
        EXPECT_EQ(police.Layer(), FieldViewUtils::Layers::Messages);
        int blasts = 0;
        bool done = false;
        int layerAtEnd = -1;
        Engine::Vector3 last;
        float xAtBlast = -1;
        police.RemovePoliceElement(
            Police(ElementDirection::Right, each.hint), {3.9F, 0},
            [&](int) {
                // The position is taken inside the callback, as the boat has moved on by the time
                // the test looks. Near 0 means that the blast was reported at the start of the
                // run.
                ++blasts;
                xAtBlast = police.GetNode().LocalPosition().x;
            },
            [&] {
                // Layer and position are copied at the moment of the answer, so nothing is read
                // from the boat after it has finished.
                done = true;
                layerAtEnd = police.Layer();
                last = police.GetNode().LocalPosition();
            });
        EXPECT_EQ(Playing(police.Main()), PoliceView::MoveStartAnimationName);
        // Stops at the answer, or after 3 s at the latest, where the ASSERT then fails.
        for (int i = 0; i < 300 && !done; ++i) Step();
        ASSERT_TRUE(done);
        EXPECT_EQ(blasts, each.blasts);
        if (!each.hint) {
            EXPECT_NEAR(xAtBlast, 0, 1e-4) << "the board hears of the run as it begins";
        }
        EXPECT_NEAR(last.x, each.endX, 0.02F) << (each.hint ? "hint" : "real");
        EXPECT_EQ(layerAtEnd, 0);
    }
}

TEST_F(PieceViews, ADecoratorCarriesTheInnerViewOnItsBodyAndDisposesItFirst) {
    // A decorator view made in code: the base's behaviour alone.
    class PlainDecorator final : public BaseDecoratorView {
    public:
        float Alpha() const override { return 1; }
        void SetAlpha(float) override {}
        int Layer() const override { return 0; }
        void SetLayer(int) override {}
    };
    Engine::Node& node = field->CreateChild("Decorator");
    Engine::Node& body = node.CreateChild("Body");
    auto& decorator = node.AddComponent<PlainDecorator>();
    decorator.SetBodyTransform(&body);
    auto& chip = MakeChip(*this, Chip(ElementDirection::Down, ElementColor::Red, false, false));
    chip.GetNode().SetLocalPosition({2, 2, 0});
    // Taking the view moves its node under the body and clears its local position, so the chip's
    // earlier (2, 2) is lost and it sits centred in the decorator.
    decorator.SetElementView(&chip);
    EXPECT_TRUE(chip.Decorated());
    EXPECT_EQ(chip.GetNode().Parent(), &body);
    EXPECT_EQ(chip.GetNode().LocalPosition(), Engine::Vector3::Zero());

    int spawned = 0;
    // No frame is stepped, so the base answers a spawn inside the call for either value of the
    // flag.
    decorator.SpawnElement(false, [&] { ++spawned; });
    decorator.SpawnElement(true, [&] { ++spawned; });
    EXPECT_EQ(spawned, 2);

    // Taken before Dispose, since the plain chip reference is of no use once the view is
    // destroyed.
    Engine::Ref<ChipView> inner(chip);
    decorator.Dispose();
    // Dispose releases the chip first, clearing its decorated state and taking it off the body.
    // The chip can still be read here because its destruction is seen only after the frames that
    // follow.
    EXPECT_FALSE(chip.Decorated());
    EXPECT_NE(chip.GetNode().Parent(), &body);
    Step(2);
    EXPECT_EQ(inner.Get(), nullptr) << "the inner view went with it";
}

}  // namespace
}  // namespace Tidewell::Game::Testing
