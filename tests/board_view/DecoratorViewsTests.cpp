/*
 * Checks how the rope, bubble and box views wrap a piece's view: which parts they show and play,
 * in what order they draw, and what becomes of the wrapped view when the decorator goes. The
 * fixture builds a decorator view around a chip view taken from a pool, so the pool's counts tell
 * whether the chip view was given back. The removal tests put the view in a registry and pass a
 * wrapped callback that counts answers and records whether the view was still registered at that
 * moment. Step moves time in frames of about 0.01 s, so one check shortly before a due moment and
 * one shortly after it pin down when an animation ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Police.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Obstacles/BoxDecoratorView.h"
#include "board_view/Obstacles/DirtDecoratorView.h"
#include "board_view/Obstacles/RopeDecoratorView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/ViewPool.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Skeleton::SkeletonAnimation;

// Gives an empty string both for a missing skeleton and for a track on which nothing plays, so a
// match with "" does not prove that the skeleton exists.
std::string Playing(const SkeletonAnimation* skeleton, int track = 0) {
    return skeleton != nullptr ? skeleton->State().CurrentAnimationName(track) : "";
}

// A null skeleton counts as hidden, so EXPECT_FALSE(Shown(...)) also passes when the part is
// missing; the first rope test therefore checks IsValid on the hidden third tentacle as well.
bool Shown(const SkeletonAnimation* skeleton) { return skeleton != nullptr && skeleton->GetNode().ActiveSelf(); }

// The removal branches on the source: in the tables below a null one stands for a plain match,
// while a bomb or a police boat makes the wrapped piece go with its decorator.
RemoveElementOptions From(std::shared_ptr<IElement> source) {
    RemoveElementOptions options;
    options.Source = std::move(source);
    return options;
}

class DecoratorViews : public PieceViews {
public:
    // A chip view from a pool, as the factory would make the wrapped piece's view, installed as the field
    // view installs its decorator.
    ChipView& Chip() {
        ChipView& chip = chips.Spawn();
        // Game:: is needed here because the fixture's own method hides the piece class of the same
        // name.
        chip.Initialize(Game::Chip(ElementDirection::Down, ElementColor::Red, false, false), true, true);
        chip.Install(false);
        return chip;
    }
    // A null inner gives a rope with no piece in it, which then takes a different layer from one
    // that wraps a chip.
    RopeDecoratorView& Rope(int level, ChipView* inner, bool hasWaves = true, bool hasIdle = true) {
        auto& rope = Make<RopeDecoratorView>("RopeDecoratorView");
        // The content goes in before Initialize, so the view already knows its piece when it is
        // set up; the layer checks depend on whether there is one.
        if (inner != nullptr) rope.SetElementView(inner);
        rope.Initialize(RopeDecorator(level, false), hasWaves, hasIdle);
        return rope;
    }
    // The trap flag goes into the decorator itself and decides which spawn animation the bubble
    // plays; hasIdle false leaves it with no idle to pass to afterwards.
    DirtDecoratorView& Dirt(bool trap, ChipView* inner, bool hasIdle = true) {
        auto& dirt = Make<DirtDecoratorView>("DirtDecoratorView");
        if (inner != nullptr) dirt.SetElementView(inner);
        dirt.Initialize(DirtDecorator(trap), hasIdle);
        return dirt;
    }
    // Takes no piece view, unlike the rope and the bubble: the box tests look at the decorator's
    // own skeletons alone.
    BoxDecoratorView& Box(std::optional<ElementColor> color, bool hasWaves = true) {
        auto& box = Make<BoxDecoratorView>("BoxDecoratorView");
        box.Initialize(BoxDecorator(color), hasWaves, true);
        return box;
    }

    // The initializer captures the fixture, so the pool makes its views with the same Make as the
    // decorators. A released view moves from the active count to the inactive one instead of dying
    // with its decorator, and that is what the tests look for.
    ViewPool<ChipView, BaseElementView> chips{[this]() -> ChipView& { return Make<ChipView>("ChipView"); }};
};

TEST_F(DecoratorViews, ARopeShowsOneTentaclePerLevelOneAboveItsPiece) {
    ChipView& chip = Chip();
    auto& rope = Rope(2, &chip);
    EXPECT_TRUE(chip.Decorated());
    EXPECT_EQ(chip.GetNode().Parent(), rope.BodyTransform());
    EXPECT_TRUE(Shown(rope.Tentacle(1)) && Shown(rope.Tentacle(2)));
    // The third tentacle exists although the level is 2: parts above the level are hidden, not
    // left out.
    EXPECT_TRUE(rope.Tentacle(1)->IsValid() && rope.Tentacle(3)->IsValid() && rope.TentacleWaves(1)->IsValid());
    EXPECT_FALSE(Shown(rope.Tentacle(3)));
    EXPECT_TRUE(Shown(rope.TentacleWaves(2)));
    EXPECT_EQ(Playing(rope.Tentacle(2)), RopeDecoratorView::IdleAnimationName);
    EXPECT_EQ(chip.Layer(), FieldViewUtils::Layers::Base);
    EXPECT_EQ(rope.Layer(), FieldViewUtils::Layers::Base + 1);
    for (int i = 1; i <= 3; ++i) {
        // 801 is the base order of 800 plus the one by which the rope stands above its piece. The
        // waves have a fixed order of their own that does not follow the level.
        EXPECT_EQ(rope.Tentacle(i)->SortingOrder(), 801);
        EXPECT_EQ(rope.TentacleWaves(i)->SortingOrder(), FieldViewUtils::Layers::Waves);
    }
    // The offset is added to the base order alone, 800 + 20 = 820, so the rope and its chip now
    // share one order where they were 801 and 800 before.
    rope.UpdateLayerOffset(20);
    EXPECT_EQ(rope.Layer(), 820) << "the cell's offset without the one above";
    EXPECT_EQ(chip.Layer(), 820);
    // The fade has to reach the piece and the waves too, or they would stay opaque behind a half
    // transparent rope.
    rope.SetAlpha(0.5F);
    EXPECT_FLOAT_EQ(chip.Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(rope.TentacleWaves(1)->Alpha(), 0.5F);

    // Without a piece it draws over the board; a level past three shows three; no waves without animations.
    auto& empty = Rope(5, nullptr, false, false);
    EXPECT_EQ(empty.Layer(), FieldViewUtils::Layers::Animation + 1);
    EXPECT_EQ(empty.Level(), 3);
    EXPECT_TRUE(Shown(empty.Tentacle(3)));
    EXPECT_FALSE(Shown(empty.TentacleWaves(1)));
    EXPECT_EQ(Playing(empty.Tentacle(1)), "");
    empty.SetAlpha(0.5F);
    EXPECT_FLOAT_EQ(empty.Alpha(), 0.5F);
}

TEST_F(DecoratorViews, APeelShowsOnlyTheOuterTentaclesDestroyAndHidesTheRestAtOnce) {
    ChipView& chip = Chip();
    auto& rope = Rope(3, &chip);
    // Watches the view without keeping it alive: it reads null once the view is destroyed, which
    // the test expects within one more frame after the answer.
    Engine::Ref<RopeDecoratorView> alive(rope);
    registry.Add(1, rope);
    // Empty options carry no source, so the wrapped chip is hidden at once instead of playing a
    // removal of its own.
    rope.RemoveElement(false, {}, registry.Wrap(1));
    EXPECT_EQ(audio->Count(RopeDecoratorView::DestroySoundId), 1);
    EXPECT_FALSE(chip.GetNode().ActiveSelf());
    EXPECT_FALSE(Shown(rope.Tentacle(1)) || Shown(rope.Tentacle(2)));
    EXPECT_FALSE(Shown(rope.TentacleWaves(1)) || Shown(rope.TentacleWaves(2)));
    EXPECT_EQ(Playing(rope.Tentacle(3)), RopeDecoratorView::DestroyAnimationName);
    EXPECT_EQ(Playing(rope.TentacleWaves(3)), RopeDecoratorView::DestroyAnimationName);
    // 40 frames are 0.4 s, short of the 0.5 s animation; the next 20 bring the total to 0.6 s,
    // past its end.
    Step(40);
    EXPECT_EQ(registry.answers[1], 0) << "\"destroy\" lasts 0.5 s";
    Step(20);
    EXPECT_EQ(registry.answers[1], 1);
    // The view has to leave the registry before it answers, so that whoever receives the answer no
    // longer finds it there.
    EXPECT_FALSE(registry.registeredAtAnswer[1]);
    Step();
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(chips.NumInactive(), 1U) << "the wrapped view went back once";
}

TEST_F(DecoratorViews, ABoosterTakesEveryTentacleAndThePieceWhichIsReleasedOnce) {
    // The piece's own removal ends first (0.4 s against 0.5 s), or last (slowed to 0.8 s).
    for (float chipSpeed : {1.0F, 0.5F}) {
        SCOPED_TRACE(chipSpeed == 1 ? "the piece ends first" : "the rope ends first");
        const int key = chipSpeed == 1 ? 1 : 2;
        Engine::LogCapture errors(Engine::LogLevel::Error);
        ChipView& chip = Chip();
        auto& rope = Rope(2, &chip);
        Engine::Ref<RopeDecoratorView> alive(rope);
        Engine::Ref<ChipView> chipAlive(chip);
        // At half speed the chip's 0.4 s removal takes 0.4 / 0.5 = 0.8 s and outlasts the rope's
        // 0.5 s. The scale is set on both passes because the pool may hand out the same view
        // again.
        chip.Main()->SetTimeScale(chipSpeed);
        registry.Add(key, rope);
        rope.RemoveElement(false, From(std::make_shared<Bomb>(ElementDirection::Down, false)), registry.Wrap(key));
        EXPECT_EQ(Playing(rope.Tentacle(1)), RopeDecoratorView::DestroyAnimationName);
        EXPECT_EQ(Playing(rope.Tentacle(2)), RopeDecoratorView::DestroyAnimationName);
        EXPECT_TRUE(chip.GetNode().ActiveSelf());
        // rfind with position 0 looks at the start of the string alone, so a result of 0 means
        // that the name begins with "match".
        EXPECT_EQ(Playing(chip.Main()).rfind("match", 0), 0U) << "the piece plays its own removal";
        // At 0.45 s the full speed chip has already ended but the rope has not, so an answer here
        // would mean that it followed the piece.
        Step(45);
        EXPECT_EQ(registry.answers[key], 0);
        Step(15);
        EXPECT_EQ(registry.answers[key], 1) << "when the first tentacle's destroy completes";
        // Runs on to 1.2 s, past the slow chip's 0.8 s, so that a second answer or a second
        // release would show up.
        Step(60);
        EXPECT_EQ(registry.answers[key], 1);
        EXPECT_EQ(chips.NumActive(), 0U);
        EXPECT_EQ(chips.NumInactive(), 1U);
        EXPECT_EQ(alive.Get(), nullptr);
        EXPECT_NE(chipAlive.Get(), nullptr) << "kept in its pool, not destroyed with the rope";
        // The message is evaluated when the check fails, and then there is at least one line, so
        // front() is never called on an empty list.
        EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
    }
}

TEST_F(DecoratorViews, TheRopesRevealBringsTheTentaclesInOneAfterAnother) {
    ChipView& chip = Chip();
    auto& rope = Rope(3, &chip);
    // Posing clears the running idle as well as the alpha, so the tentacles start their spawn from
    // nothing.
    rope.PoseForReveal();
    EXPECT_FLOAT_EQ(rope.Alpha(), 0);
    EXPECT_FLOAT_EQ(chip.Alpha(), 0);
    EXPECT_EQ(Playing(rope.Tentacle(1)), "");
    rope.Reveal(true);
    EXPECT_EQ(audio->Count(BaseElementView::AninmatedRevealSoundId), 0);
    EXPECT_EQ(Playing(rope.Tentacle(1)), RopeDecoratorView::SpawnAnimationName);
    EXPECT_FLOAT_EQ(rope.Tentacle(1)->Alpha(), 1);
    EXPECT_FLOAT_EQ(chip.Alpha(), 0) << "the field view reveals the piece itself";
    EXPECT_EQ(Playing(rope.Tentacle(2)), "");
    // 9 frames reach 0.09 s and 2 more reach 0.11 s, on either side of the second tentacle's 0.1
    // s. The later 18 and 2 reach 0.29 s and 0.31 s around the third's 0.3 s, so the gaps are
    // uneven: 0.1 s, then 0.2 s.
    Step(9);
    EXPECT_EQ(Playing(rope.Tentacle(2)), "");
    Step(2);
    EXPECT_EQ(Playing(rope.Tentacle(2)), RopeDecoratorView::SpawnAnimationName) << "0.1 s after the first";
    EXPECT_FLOAT_EQ(rope.TentacleWaves(2)->Alpha(), 1);
    Step(18);
    EXPECT_EQ(Playing(rope.Tentacle(3)), "");
    Step(2);
    EXPECT_EQ(Playing(rope.Tentacle(3)), RopeDecoratorView::SpawnAnimationName) << "0.3 s after the first";
    // Each idle starts within 2.5 s of its spawn.
    Step(300);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Playing(rope.Tentacle(i)), RopeDecoratorView::IdleAnimationName);
}

TEST_F(DecoratorViews, ASpawnedRopeAnimatesItsTentaclesOnlyWhenAskedAndAnswersAtOnce) {
    ChipView& chip = Chip();
    auto& rope = Rope(2, &chip);
    // Keeps the chip's current track entry itself, not its name: replaying the same animation
    // would make a new entry, which a comparison of names would miss.
    auto chipEntry = chip.Main()->State().GetCurrent(0);
    int answers = 0;
    rope.SpawnElement(false, [&] { ++answers; });
    EXPECT_EQ(Playing(rope.Tentacle(1)), RopeDecoratorView::IdleAnimationName);
    rope.SpawnElement(true, [&] { ++answers; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Playing(rope.Tentacle(1)), RopeDecoratorView::SpawnAnimationName);
    EXPECT_EQ(Playing(rope.Tentacle(2)), RopeDecoratorView::SpawnAnimationName);
    // The rope has level 2, so the hidden third tentacle must not be started along with the other
    // two.
    EXPECT_EQ(Playing(rope.Tentacle(3)), "");
    EXPECT_EQ(Playing(rope.TentacleWaves(2)), RopeDecoratorView::SpawnAnimationName);
    EXPECT_EQ(chip.Main()->State().GetCurrent(0), chipEntry) << "the piece is not animated";
    Step(60);
    EXPECT_EQ(Playing(rope.Tentacle(2)), RopeDecoratorView::IdleAnimationName);
}

TEST_F(DecoratorViews, ASwitchedContentReleasesTheOldViewAndTheLayersFollowTheNew) {
    ChipView& old = Chip();
    auto& rope = Rope(1, &old);
    auto& dirt = Dirt(false, nullptr);
    EXPECT_EQ(dirt.Layer(), FieldViewUtils::Layers::Animation);
    // Spawned while the old view is still in use, so the pool has to give a different one;
    // otherwise the switch would replace a view with itself.
    ChipView& fresh = Chip();
    rope.SwitchElementView(&fresh);
    EXPECT_EQ(rope.ElementView(), &fresh);
    EXPECT_FALSE(old.GetNode().ActiveSelf());
    EXPECT_EQ(chips.NumInactive(), 1U);
    EXPECT_EQ(rope.Layer(), fresh.Layer() + 1);
    // The old view is back in the pool by now and may be the one handed out here, so the earlier
    // reference must not be used from this point on.
    ChipView& other = Chip();
    other.InitLayer(810);
    dirt.SwitchElementView(&other);
    EXPECT_EQ(dirt.Layer(), 810) << "the bubble shares its content's order";
}

TEST_F(DecoratorViews, ABubbleFromATrapFoamsInAndOneOfTheOpeningBoardComesWithTheReveal) {
    ChipView& chip = Chip();
    // Set before the bubble is built, which then takes over the chip's order of 800 + 12 = 812
    // with nothing added.
    chip.UpdateLayerOffset(12);
    auto& trapped = Dirt(true, &chip);
    EXPECT_EQ(trapped.Layer(), 812);
    EXPECT_EQ(Playing(trapped.Bubble()), "") << "no animation before it is asked";
    int answers = 0;
    trapped.SpawnElement(true, [&] { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Playing(trapped.Bubble()), DirtDecoratorView::SpawnTrapAnimationName);
    EXPECT_EQ(audio->Count(DirtDecoratorView::BubbleGoalSoundId), 1);
    Step(60);
    EXPECT_EQ(Playing(trapped.Bubble()), DirtDecoratorView::IdleAnimationName);

    // Built without an idle, so nothing follows the spawn animation and the bubble keeps showing
    // it after 0.6 s.
    auto& opening = Dirt(false, nullptr, false);
    opening.PoseForReveal();
    EXPECT_FLOAT_EQ(opening.Alpha(), 0);
    opening.Reveal(false);
    EXPECT_FLOAT_EQ(opening.Alpha(), 1);
    EXPECT_EQ(Playing(opening.Bubble()), DirtDecoratorView::SpawnAnimationName);
    EXPECT_EQ(audio->Count(BaseElementView::AninmatedRevealSoundId), 0);
    Step(60);
    EXPECT_EQ(Playing(opening.Bubble()), DirtDecoratorView::SpawnAnimationName) << "it rests on its last frame";

    // Without an audio player it is silent and still answers.
    auto& silent = Dirt(false, nullptr);
    // Replaces the audio player with null on a view that is already initialized. The answer count
    // goes from 1 to 3, one for the spawn and one for the removal, while the sound counts stay as
    // they were.
    silent.SetDependencies(settings, nullptr, resources);
    silent.SpawnElement(false, [&] { ++answers; });
    silent.RemoveElement(false, {}, [&] { ++answers; });
    Step(60);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(audio->Count(DirtDecoratorView::BubbleGoalSoundId), 1);
    EXPECT_EQ(audio->Count(DirtDecoratorView::DestroySoundId), 0);
}

TEST_F(DecoratorViews, ABubbleHidesItsPieceUnlessABoosterTakesBoth) {
    struct Case {
        std::string name;
        std::shared_ptr<IElement> source;
        bool pieceRemoved;
    };
    // A destroyer is no booster for the bubble: the piece is hidden as in a match. The police boat
    // and the bomb take the piece along, which then plays its own removal.
    const std::vector<Case> cases{
        {"a match", nullptr, false},
        {"a destroyer", std::make_shared<Destroyer>(ElementDirection::Down), false},
        {"a police boat", std::make_shared<Police>(ElementDirection::Left, false), true},
        {"a bomb", std::make_shared<Bomb>(ElementDirection::Left, false), true},
    };
    int key = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ++key;
        ChipView& chip = Chip();
        auto& dirt = Dirt(false, &chip);
        registry.Add(key, dirt);
        dirt.RemoveElement(false, From(each.source), registry.Wrap(key));
        EXPECT_EQ(dirt.Layer(), FieldViewUtils::Layers::Animation);
        EXPECT_EQ(Playing(dirt.Bubble()), DirtDecoratorView::DestroyAnimationName);
        EXPECT_EQ(chip.GetNode().ActiveSelf(), each.pieceRemoved);
        if (each.pieceRemoved) {
            EXPECT_EQ(Playing(chip.Main()).rfind("match", 0), 0U);
        }
        Step(60);
        EXPECT_EQ(registry.answers[key], 1);
        EXPECT_FALSE(registry.registeredAtAnswer[key]);
        EXPECT_EQ(chips.NumActive(), 0U) << "the piece's view went back";
    }
    // One destroy sound for each of the four cases; the piece's removal adds none of these.
    EXPECT_EQ(audio->Count(DirtDecoratorView::DestroySoundId), 4);
}

TEST_F(DecoratorViews, ABoxTakesItsColoursSkinAndDrawsOneBelowThePieces) {
    struct Case {
        std::optional<ElementColor> color;
        std::string skin;
    };
    // No colour gives the plain "box" skin, and so does the value 9, which must fall back instead
    // of asking for a skin by an unknown name.
    for (const Case& each : std::vector<Case>{{std::nullopt, "box"},
                                              {ElementColor::Red, "red"},
                                              {ElementColor::Cyan, "cyan"},
                                              {static_cast<ElementColor>(9), "box"}}) {
        SCOPED_TRACE(each.skin);
        auto& box = Box(each.color);
        EXPECT_EQ(box.Box()->SkinName(), each.skin);
        EXPECT_EQ(box.Waves()->SkinName(), each.skin);
        EXPECT_EQ(Playing(box.Box()), BoxDecoratorView::IdleAnimationName);
        EXPECT_EQ(Playing(box.Waves()), BoxDecoratorView::IdleAnimationName);
    }
    auto& box = Box(ElementColor::Green);
    // One below the base order, 800 - 1 = 799. The offset keeps that distance, 799 + 40 = 839,
    // whereas the rope gives up its extra one.
    EXPECT_EQ(box.Layer(), 799);
    EXPECT_EQ(box.Waves()->SortingOrder(), FieldViewUtils::Layers::Waves);
    box.UpdateLayerOffset(40);
    EXPECT_EQ(box.Layer(), 839);
    box.PoseForReveal();
    EXPECT_FLOAT_EQ(box.Alpha(), 0);
    EXPECT_FLOAT_EQ(box.Waves()->Alpha(), 0);
    box.Reveal(false);
    EXPECT_FLOAT_EQ(box.Alpha(), 1);
    EXPECT_EQ(Playing(box.Box()), BoxDecoratorView::RevealAnimationName);
    // The box plays the shared reveal sound here, which the rope and the bubble leave out in their
    // own reveals.
    EXPECT_EQ(audio->Count(BaseElementView::AninmatedRevealSoundId), 1);
    EXPECT_FALSE(Box(std::nullopt, false).Waves()->GetNode().ActiveSelf());
}

TEST_F(DecoratorViews, ABoxRemovedByAPassingDestroyerDrawsUnderItAndAnyOtherOverTheBoard) {
    struct Case {
        std::string name;
        std::shared_ptr<IElement> source;
        int layer;
    };
    // The box must lie under the destroyer that moves over it, so that source alone puts it on the
    // Sand layer; the other two lift it to the Animation layer.
    const std::vector<Case> cases{
        {"a match", nullptr, FieldViewUtils::Layers::Animation},
        {"a destroyer", std::make_shared<Destroyer>(ElementDirection::Down), FieldViewUtils::Layers::Sand},
        {"a bomb", std::make_shared<Bomb>(ElementDirection::Down, false), FieldViewUtils::Layers::Animation},
    };
    int key = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ++key;
        auto& box = Box(ElementColor::Blue);
        Engine::Ref<BoxDecoratorView> alive(box);
        registry.Add(key, box);
        box.RemoveElement(false, From(each.source), registry.Wrap(key));
        EXPECT_EQ(box.Layer(), each.layer);
        auto entry = box.Box()->State().GetCurrent(0);
        // The entry is read on the next lines, so a null one has to end the test here.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->AnimationName(), BoxDecoratorView::DestroyAnimationName);
        // No mix means that the destroy animation starts on its first frame instead of blending
        // out of the idle.
        EXPECT_FLOAT_EQ(entry->MixDuration(), 0);
        EXPECT_EQ(Playing(box.Waves()), BoxDecoratorView::DestroyAnimationName);
        Step(45);
        EXPECT_EQ(registry.answers[key], 0);
        Step(15);
        EXPECT_EQ(registry.answers[key], 1);
        EXPECT_FALSE(registry.registeredAtAnswer[key]);
        Step();
        EXPECT_EQ(alive.Get(), nullptr);
    }
    EXPECT_EQ(audio->Count(BoxDecoratorView::DestroySoundId), 3);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
