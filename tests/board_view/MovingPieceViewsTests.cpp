/*
 * Checks how the views of artifacts, barges, destroyers and escorts look and sound as they are
 * built, fall, land, bump, leave over the edge and are removed. A test makes a view through the
 * fixture, calls it directly, and reads back the animation names, layers, alpha, sound counts and
 * registry answers. What a call starts at once is checked right after it, while follow-up
 * animations and delayed answers are checked after stepping time. The views of one test share its
 * audio and registry, so sound counts add up across them. Views that may destroy themselves are
 * watched through weak references.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Elements/Dummies/EscortDummy.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/ArtifactExit.h"
#include "board/Elements/Pieces/Barge.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Escort.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Obstacles/ArtifactExitView.h"
#include "board_view/Obstacles/ArtifactView.h"
#include "board_view/Obstacles/BargeView.h"
#include "board_view/Obstacles/DestroyerView.h"
#include "board_view/Obstacles/EscortDummyView.h"
#include "board_view/Obstacles/EscortView.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/engine/Ref.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Skeleton::SkeletonAnimation;

// Gives an empty string for a missing skeleton as well as for a track on which nothing plays, so
// an expectation of "" does not tell the two apart.
std::string Playing(const SkeletonAnimation* skeleton, int track = 0) {
    return skeleton != nullptr ? skeleton->State().CurrentAnimationName(track) : "";
}

// Each maker call adds another view to the same world and leaves the earlier ones in place, so a
// later Step advances them all.
class MovingPieceViews : public PieceViews {
public:
    ArtifactView& MakeArtifact(bool hasWaves = true, bool hasIdle = true,
                               ElementDirection direction = ElementDirection::Down) {
        auto& view = Make<ArtifactView>("ArtifactView");
        view.Initialize(Artifact(direction), hasWaves, hasIdle);
        return view;
    }
    BargeView& MakeBarge(bool hasWaves = true, bool hasIdle = true) {
        auto& view = Make<BargeView>("BargeView");
        view.Initialize(Barge(ElementDirection::Down), hasWaves, hasIdle);
        return view;
    }
    DestroyerView& MakeDestroyer(bool hasWaves, bool hasIdle) {
        auto& view = Make<DestroyerView>("DestroyerView");
        view.Initialize(Destroyer(ElementDirection::Right), hasWaves, hasIdle);
        return view;
    }
    EscortView& MakeEscort(bool hasIdle = true) {
        auto& view = Make<EscortView>("EscortView");
        view.Initialize(Escort(ElementDirection::Left), hasIdle);
        return view;
    }
    EscortDummyView& MakeCar(bool hasIdle = true) {
        auto& view = Make<EscortDummyView>("EscortDummyView");
        view.Initialize(EscortDummy(ElementDirection::Left), hasIdle);
        return view;
    }
    // The tests compare these pointers by identity, so they pass only when the view and the test
    // are given the same loaded object for a name.
    std::shared_ptr<const Skeleton::SkeletonData> Data(const std::string& name) const {
        return PieceArt::Skeleton(resources.get(), "Skeletons/Board/" + name);
    }
};

TEST_F(MovingPieceViews, EachViewTakesItsDirectionsDataItsLayerAndItsWaves) {
    struct Case {
        std::string name;
        std::function<DirectedPieceView&(MovingPieceViews&, ElementDirection)> make;
        std::string data;
        int layer;
        bool waves;
        // Whether the body plays "idle" straight after Initialize. It is false for both artifacts
        // although they too are made with idles allowed.
        bool idleAtStart;
    };
    const std::vector<Case> cases{
        {"artifact",
         [](MovingPieceViews& w, ElementDirection d) -> DirectedPieceView& {
             auto& v = w.Make<ArtifactView>("ArtifactView");
             v.Initialize(Artifact(d), true, true);
             return v;
         },
         "Artifact", 800, true, false},
        {"exit artifact",
         [](MovingPieceViews& w, ElementDirection d) -> DirectedPieceView& {
             auto& v = w.Make<ArtifactExitView>("ArtifactExitView");
             v.Initialize(ArtifactExit(d), true, true);
             return v;
         },
         "ArtifactExit", 800, true, false},
        {"barge",
         [](MovingPieceViews& w, ElementDirection d) -> DirectedPieceView& {
             auto& v = w.Make<BargeView>("BargeView");
             v.Initialize(Barge(d), true, true);
             return v;
         },
         "Barge", 800, true, true},
        {"destroyer",
         [](MovingPieceViews& w, ElementDirection d) -> DirectedPieceView& {
             auto& v = w.Make<DestroyerView>("DestroyerView");
             v.Initialize(Destroyer(d), true, true);
             return v;
         },
         "Destroyer", 800, true, true},
        {"escort head",
         [](MovingPieceViews& w, ElementDirection d) -> DirectedPieceView& {
             auto& v = w.Make<EscortView>("EscortView");
             v.Initialize(Escort(d), true);
             return v;
         },
         "Escort", 1000, false, true},
        {"escort car",
         [](MovingPieceViews& w, ElementDirection d) -> DirectedPieceView& {
             auto& v = w.Make<EscortDummyView>("EscortDummyView");
             v.Initialize(EscortDummy(d), true);
             return v;
         },
         "EscortDummy", 801, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Up is used for the start because None falls back to Down below; a view that ignored its
        // direction would otherwise pass.
        DirectedPieceView& view = each.make(*this, ElementDirection::Up);
        EXPECT_EQ(view.Body()->SkeletonDataAsset(), Data(each.data + "Up"));
        EXPECT_EQ(view.GetSkeletonDataAssetByDirection(ElementDirection::None), Data(each.data + "Down"));
        EXPECT_EQ(view.GetSkeletonDataAssetByDirection(ElementDirection::Right), Data(each.data + "Right"));
        EXPECT_EQ(view.Layer(), each.layer);
        // ElementLayer is the base order and Layer() the current one; the two agree until an
        // offset is applied.
        EXPECT_EQ(view.ElementLayer, each.layer);
        EXPECT_EQ(Playing(view.Body()), each.idleAtStart ? "idle" : "");
        // A view without waves may either have no waves skeleton or keep it inactive, and both
        // count as showing none.
        EXPECT_EQ(view.Waves() != nullptr && view.Waves()->GetNode().ActiveInHierarchy(), each.waves);
        if (each.waves) {
            EXPECT_EQ(view.Waves()->SortingOrder(), FieldViewUtils::Layers::Waves);
            EXPECT_EQ(view.Waves()->SkeletonDataAsset(), Data("ObstacleWaves"));
        }
        view.UpdateLayerOffset(33);
        // The offset is added to the base order, so the artifact at 800 goes to 833 and the escort
        // car at 801 to 834.
        EXPECT_EQ(view.Layer(), each.layer + 33);
        // Turned: the rebuilt body restarts the idle only on the barge and the destroyer.
        view.Redirect(ElementDirection::Left);
        EXPECT_EQ(view.Body()->SkeletonDataAsset(), Data(each.data + "Left"));
        // The escort views played "idle" at the start but play nothing after the turn, which is
        // why this can't reuse idleAtStart.
        const bool idles = each.name == "barge" || each.name == "destroyer";
        EXPECT_EQ(Playing(view.Body()), idles ? "idle" : "");
        view.SetAlpha(0.25F);
        EXPECT_FLOAT_EQ(view.Alpha(), 0.25F);
        if (each.waves) {
            // The waves are a skeleton of their own, so the view has to pass its alpha on or the
            // water would stay opaque under a faded piece.
            EXPECT_FLOAT_EQ(view.Waves()->Alpha(), 0.25F);
        }
    }
    // Without animations no waves show; without idles nothing idles.
    auto& bare = MakeBarge(false, false);
    // The waves object still exists when waves are not allowed; it is switched off instead of
    // being absent.
    EXPECT_FALSE(bare.Waves()->GetNode().ActiveSelf());
    EXPECT_EQ(Playing(bare.Body()), "");
}

// Follows the drawing order through one whole fall. With an offset of 20 it goes from 820 at rest
// to 890 while falling and 860 on landing, and the next UpdateLayerOffset(31) discards all of that
// and gives 800 + 31 = 831.
TEST_F(MovingPieceViews, AnArtifactDrawsAboveItsRowWhileFallingAndLandsBackOnIt) {
    auto& artifact = MakeArtifact();
    artifact.UpdateLayerOffset(20);
    EXPECT_EQ(artifact.Layer(), 820);
    artifact.StartMove();
    EXPECT_EQ(artifact.Layer(), 800 + 20 + 20 + 50);
    EXPECT_EQ(Playing(artifact.Body()), ArtifactView::MovingAnimationName);
    EXPECT_EQ(Playing(artifact.Waves()), ArtifactView::MovingAnimationName);
    int landed = 0;
    artifact.StopMove(ElementDirection::Down, [&] { ++landed; });
    // The completion comes within StopMove, before the landing animation has played, so whoever
    // waits for the fall is not held up by it.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(artifact.Layer(), 890 + 20 - 50);
    EXPECT_EQ(Playing(artifact.Body()), ArtifactView::MoveFinishAnimationName);
    EXPECT_LT(artifact.BodyVelocity().y, 0.0F + 1e-6F) << "the landing's bounce";
    artifact.UpdateLayerOffset(31);
    EXPECT_EQ(artifact.Layer(), 831) << "the next step starts from its new cell";
    // These steps let the landing animation run out, after which the idle follows without a
    // further call.
    Step(60);
    EXPECT_EQ(Playing(artifact.Body()), ArtifactView::IdleAnimationName);
    EXPECT_EQ(Playing(artifact.Waves()), ArtifactView::IdleAnimationName);

    // Without idles the body rests on its landing; the waves still return to their idle.
    auto& still = MakeArtifact(true, false);
    // A null completion is allowed: landing must work when nobody waits for it.
    still.StopMove(ElementDirection::Down, nullptr);
    Step(60);
    EXPECT_EQ(Playing(still.Body()), ArtifactView::MoveFinishAnimationName);
    EXPECT_EQ(Playing(still.Waves()), ArtifactView::IdleAnimationName);
}

// The calls build on one another: the pose hides the piece, Reveal brings it back with its sound,
// and the hint and the bump then act on a visible piece.
TEST_F(MovingPieceViews, AnArtifactHidesForItsRevealAndHintsAndBumpsOnItsWaves) {
    auto& artifact = MakeArtifact();
    artifact.PoseForReveal();
    // PoseForReveal has to hide the waves as well, or the water would give the piece away before
    // its reveal.
    EXPECT_FLOAT_EQ(artifact.Alpha(), 0);
    EXPECT_FLOAT_EQ(artifact.Waves()->Alpha(), 0);
    artifact.Reveal(false);
    EXPECT_FLOAT_EQ(artifact.Alpha(), 1);
    EXPECT_EQ(Playing(artifact.Body()), ArtifactView::RevealAnimationName);
    EXPECT_EQ(audio->Count(BaseElementView::AninmatedRevealSoundId), 1);
    artifact.Hint();
    EXPECT_EQ(Playing(artifact.Body()), ArtifactView::HintAnimationName);
    // The hint must have ended before the bump; otherwise the body would still be playing it and
    // the check for "idle" below would fail.
    Step(100);
    artifact.Bump(ElementDirection::Up);
    EXPECT_EQ(Playing(artifact.Body()), ArtifactView::IdleAnimationName) << "a bump moves only the water";
    EXPECT_EQ(Playing(artifact.Waves()), ArtifactView::HintAnimationName);
    // A bump upwards gives the body a positive y velocity, so the piece itself moves by physics
    // while its animation stays the same.
    EXPECT_GT(artifact.BodyVelocity().y, 0.0F);

    auto& dry = MakeArtifact(false);
    dry.Bump(ElementDirection::Up);
    // With waves not allowed, the bump must not start an animation on the hidden water.
    EXPECT_EQ(Playing(dry.Waves()), "");
}

// The removal starts in the middle of a fall, so it must replace both the raised falling order and
// the moving waves. The answer, the goal sound and the end of the view all wait for the animation,
// unlike the removals that answer at once.
TEST_F(MovingPieceViews, AnArtifactLeavesOverTheBoardWithTheGoalSoundAtTheEnd) {
    auto& artifact = MakeArtifact();
    Engine::Ref<ArtifactView> alive(artifact);
    registry.Add(1, artifact);
    artifact.StartMove();
    artifact.RemoveElement(true, {}, registry.Wrap(1));
    EXPECT_EQ(artifact.Layer(), FieldViewUtils::Layers::Animation);
    EXPECT_EQ(Playing(artifact.Body()), artifact.DestroyAnimationName);
    EXPECT_EQ(Playing(artifact.Waves()), ArtifactView::MoveFinishAnimationName);
    // Checked before any step, so an answer given within the call would show up here.
    EXPECT_EQ(registry.answers[1], 0);
    EXPECT_EQ(audio->Count(ArtifactView::DestroySoundId), 0);
    Step(30);
    // The first 30 steps have to end before the animation does and the next 30 have to pass its
    // end; a change of the step length or of the animation's length can break either side.
    EXPECT_EQ(registry.answers[1], 0) << "\"match\" lasts 0.45 s";
    Step(30);
    EXPECT_EQ(registry.answers[1], 1);
    EXPECT_FALSE(registry.registeredAtAnswer[1]);
    EXPECT_EQ(audio->Count(ArtifactView::DestroySoundId), 1);
    // The view destroys itself once it has answered, so the artifact reference must not be used
    // from here on.
    EXPECT_EQ(alive.Get(), nullptr);
}

// A fall is made of several steps and each calls StartMove again. The tests compare track entries
// by identity: the same entry means the animation went on, while a new one with the same name
// would mean that it restarted from its beginning.
TEST_F(MovingPieceViews, AStepKeepsAMoveThatAlreadyPlays) {
    auto& barge = MakeBarge();
    barge.StartMove();
    auto entry = barge.Body()->State().GetCurrent(0);
    EXPECT_EQ(entry->AnimationName(), BargeView::MovingAnimationName);
    EXPECT_EQ(Playing(barge.Waves()), BargeView::MovingAnimationName);
    EXPECT_EQ(barge.Layer(), 800) << "a barge keeps its order while it falls";
    barge.StartMove();
    EXPECT_EQ(barge.Body()->State().GetCurrent(0), entry);

    auto& escort = MakeEscort();
    escort.StartMove();
    auto moving = escort.Body()->State().GetCurrent(0);
    escort.StartMove();
    EXPECT_EQ(escort.Body()->State().GetCurrent(0), moving);
    // The second StartMove found the move already playing, so it must not repeat the sound either.
    EXPECT_EQ(audio->Count(EscortView::StartMoveSoundId), 1);
    auto& car = MakeCar();
    car.StartMove();
    // The car is counted under its own sound, so the count is 1 even though the head has already
    // played its start.
    EXPECT_EQ(audio->Count(EscortDummyView::StartMoveSoundId), 1);

    // A destroyer without idles keeps "move" after its first step, so the next step plays none; with idles
    // each stop returns it to "idle" and each step plays "move" again.
    for (bool hasIdle : {false, true}) {
        SCOPED_TRACE(hasIdle ? "with idles" : "without idles");
        auto& destroyer = MakeDestroyer(true, hasIdle);
        destroyer.StartMove();
        auto first = destroyer.Body()->State().GetCurrent(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->AnimationName(), DestroyerView::MovingAnimationName);
        // The move plays once and then stays on its track as the current entry, which is what lets
        // a later step find it there.
        EXPECT_FALSE(first->Loop());
        EXPECT_EQ(Playing(destroyer.Waves()), DestroyerView::MovingWavesAnimationName);
        int stopped = 0;
        destroyer.StopMove(ElementDirection::Right, [&] { ++stopped; });
        EXPECT_EQ(stopped, 1);
        // The waves go back to their idle in both rounds, so only the body depends on hasIdle.
        EXPECT_EQ(Playing(destroyer.Waves()), DestroyerView::IdleAnimationName);
        Step(60);
        destroyer.StartMove();
        auto second = destroyer.Body()->State().GetCurrent(0);
        // Without idles the old entry is still current and second equals first; with idles "idle"
        // has replaced it and the step needs a new entry.
        EXPECT_EQ(second == first, !hasIdle);
        EXPECT_EQ(Playing(destroyer.Body()), DestroyerView::MovingAnimationName);
    }
}

// The head answers at once and plays its collision sound, then its landing leads on to the idle.
// The car without idles must instead stay on its landing.
TEST_F(MovingPieceViews, AnEscortLandsWithTheCollisionAndThenIdles) {
    auto& escort = MakeEscort();
    escort.StartMove();
    int landed = 0;
    escort.StopMove(ElementDirection::Left, [&] { ++landed; });
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(audio->Count(EscortView::CollisionSoundId), 1);
    EXPECT_EQ(Playing(escort.Body()), EscortView::MoveFinishAnimationName);
    Step(60);
    EXPECT_EQ(Playing(escort.Body()), EscortView::IdleAnimationName);

    auto& car = MakeCar(false);
    EXPECT_EQ(Playing(car.Body()), "");
    // The car lands without having moved first and with no completion, and both are accepted.
    car.StopMove(ElementDirection::Left, nullptr);
    Step(60);
    EXPECT_EQ(Playing(car.Body()), EscortView::MoveFinishAnimationName) << "no idle without idles";
}

// The exit plays on track 1 over whatever track 0 is playing. Its rate follows the speed given,
// with 15.5 as normal: 15.5 / 15.5 gives a time scale of 1 and 31 / 15.5 gives 2.
TEST_F(MovingPieceViews, PiecesLeavingOverTheEdgePlayTheirExitAtTheirSpeed) {
    struct Case {
        std::string name;
        std::function<DirectedPieceView&(MovingPieceViews&)> make;
        bool exits;
    };
    const std::vector<Case> cases{
        {"barge", [](MovingPieceViews& w) -> DirectedPieceView& { return w.MakeBarge(); }, true},
        {"car", [](MovingPieceViews& w) -> DirectedPieceView& { return w.MakeCar(); }, true},
        {"head", [](MovingPieceViews& w) -> DirectedPieceView& { return w.MakeEscort(); }, false},
    };
    for (const Case& each : cases) {
        for (float velocity : {15.5F, 31.0F}) {
            SCOPED_TRACE(each.name + " at " + std::to_string(velocity));
            DirectedPieceView& view = each.make(*this);
            view.Disappear(velocity);
            auto entry = view.Body()->State().GetCurrent(1);
            if (!each.exits) {
                // The escort head has no exit of its own, so its track 1 stays empty. The loop
                // moves on here because the checks below read the entry.
                EXPECT_EQ(entry, nullptr);
                continue;
            }
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->AnimationName(), "move_exit");
            EXPECT_FLOAT_EQ(entry->TimeScale(), velocity / 15.5F);
            // No time has been stepped yet, so 0.12 is where the exit is started. It is the same
            // at both speeds and does not scale with the velocity.
            EXPECT_FLOAT_EQ(entry->TrackTime(), 0.12F);
            EXPECT_EQ(Playing(view.Body()), "idle") << "track 0 plays on";
            // The car comes without waves, so only the barge is checked for an exit on its water.
            if (view.Waves() != nullptr) {
                EXPECT_EQ(Playing(view.Waves(), 1), "move_exit");
            }
        }
    }
}

// These removals answer inside the call, before their node is gone, and the node disappears by the
// next step. The escort views can be asked again in between, so they have to ignore the second
// request.
TEST_F(MovingPieceViews, BargesEscortsAndDestroyersGoAtOnceAndAnEscortAnswersOnlyOnce) {
    struct Case {
        std::string name;
        std::function<BaseElementView&(MovingPieceViews&)> make;
        // Null means that no sound is expected, and it also leaves out the check of the layer and
        // of the repeated removal for that piece.
        const char* sound;
    };
    const std::vector<Case> cases{
        {"barge", [](MovingPieceViews& w) -> BaseElementView& { return w.MakeBarge(); }, nullptr},
        {"head", [](MovingPieceViews& w) -> BaseElementView& { return w.MakeEscort(); }, EscortView::DestroySoundId},
        {"car", [](MovingPieceViews& w) -> BaseElementView& { return w.MakeCar(); }, EscortDummyView::DestroySoundId},
        {"destroyer", [](MovingPieceViews& w) -> BaseElementView& { return w.MakeDestroyer(true, true); }, nullptr},
    };
    int key = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ++key;
        BaseElementView& view = each.make(*this);
        Engine::Ref<BaseElementView> alive(view);
        registry.Add(key, view);
        view.RemoveElement(false, {}, registry.Wrap(key));
        EXPECT_EQ(registry.answers[key], 1) << "within the call";
        EXPECT_FALSE(registry.registeredAtAnswer[key]);
        if (each.sound != nullptr) {
            // The view is still usable here although it has answered, because it goes only with
            // the next step.
            EXPECT_EQ(view.Layer(), FieldViewUtils::Layers::Animation);
            // A second request while it goes is ignored.
            view.RemoveElement(false, {}, registry.Wrap(key));
            // The second request was wrapped with the same key, so if it were answered too the
            // count would be 2; the sound likewise must not play twice.
            EXPECT_EQ(registry.answers[key], 1);
            EXPECT_EQ(audio->Count(each.sound), 1);
        }
        // One step is enough for the node to be destroyed, in contrast to the artifact, which
        // first plays its animation out.
        Step();
        EXPECT_EQ(alive.Get(), nullptr);
    }
}

}  // namespace
}  // namespace Tidewell::Game::Testing
