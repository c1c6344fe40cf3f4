/*
 * Drives the obstacle views directly, without the factory, through their looks, spawns, touches
 * and removals. The fixture's Make methods return initialised views, and the pooled kinds each get
 * a pool of their own, the newest being the last in `pools`. Most tests hand a counting callback
 * to RemoveElement or SpawnElement and step the scene until it is called, so both a missing and a
 * repeated answer show. Times in seconds are compared with frame counts at a hundred frames to the
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Iceberg.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/Satellite.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Elements/Pieces/Turtle.h"
#include "board/Elements/Pieces/Volcano.h"
#include "board_view/Obstacles/BuoyView.h"
#include "board_view/Obstacles/IcebergView.h"
#include "board_view/Obstacles/PlagueView.h"
#include "board_view/Obstacles/SatelliteView.h"
#include "board_view/Obstacles/ShellView.h"
#include "board_view/Obstacles/TurtleView.h"
#include "board_view/Obstacles/VolcanoView.h"
#include "board_view/Pieces/PieceArt.h"
#include "board_view/ViewPool.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/board_view/PieceViewFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Action = BaseElementView::Action;
using Skeleton::SkeletonAnimation;

std::string Playing(const SkeletonAnimation* skeleton) {
    return skeleton != nullptr ? skeleton->State().CurrentAnimationName(0) : "";
}

// The skeleton a view draws its piece with, null for the sprite views.
SkeletonAnimation* MainOf(BaseElementView& view) {
    if (auto* v = dynamic_cast<BuoyView*>(&view)) return v->Main();
    if (auto* v = dynamic_cast<ShellView*>(&view)) return v->Main();
    if (auto* v = dynamic_cast<VolcanoView*>(&view)) return v->Main();
    if (auto* v = dynamic_cast<PlagueView*>(&view)) return v->Main();
    if (auto* v = dynamic_cast<TurtleView*>(&view)) return v->Main();
    // Satellites and icebergs end here. Playing accepts the null, other callers have to test for
    // it first.
    return nullptr;
}

// The Make methods run Initialize with the given state, so a refused level throws out of them.
// Kinds made with Make are destroyed on release, those made with Pooled go back to their pool.
class ObstacleViews : public PieceViews {
public:
    using Pool = ViewPool<BaseElementView, BaseElementView>;

    // Opens a new pool for each call, so a test can return one view and take it again without
    // others in the way. The cast is right because this pool's maker creates nothing but T. The
    // maker keeps `this`, so a pool must not outlive the fixture.
    template <class T>
    T& Pooled(const std::string& layout) {
        auto& pool = pools.emplace_back(
            std::make_unique<Pool>([this, layout]() -> BaseElementView& { return Make<T>(layout); }));
        return static_cast<T&>(pool->Spawn());
    }

    // Levels 1 to 3 are accepted. Without a colour the buoy wears its plain skin.
    BuoyView& MakeBuoy(int level, std::optional<ElementColor> color = std::nullopt, bool hasIdle = true) {
        auto& view = Pooled<BuoyView>("BuoyView");
        view.Initialize(Buoy(level, color), hasIdle);
        return view;
    }
    // Levels 1 to 4 are accepted, and the level also raises the sorting order.
    ShellView& MakeShell(int level, bool hasWaves = true, bool hasIdle = true) {
        auto& view = Make<ShellView>("ShellView");
        view.Initialize(Shell(ElementDirection::Down, level), hasWaves, hasIdle);
        return view;
    }
    // Level 2 is the cold volcano and level 1 the erupting one.
    VolcanoView& MakeVolcano(int level) {
        auto& view = Make<VolcanoView>("VolcanoView");
        view.Initialize(Volcano(level), true);
        return view;
    }
    SatelliteView& MakeSatellite(int level) {
        auto& view = Make<SatelliteView>("SatelliteView");
        view.Initialize(Satellite(level));
        return view;
    }
    IcebergView& MakeIceberg() {
        auto& view = Pooled<IcebergView>("IcebergView");
        view.Initialize(Iceberg());
        return view;
    }
    // With idles the storm starts on a randomly delayed idle, without them its track 0 stays
    // empty.
    PlagueView& MakePlague(bool hasIdle = true) {
        auto& view = Pooled<PlagueView>("PlagueView");
        view.Initialize(Plague(), hasIdle);
        return view;
    }
    TurtleView& MakeTurtle(bool hasIdle = true) {
        auto& view = Make<TurtleView>("TurtleView");
        view.Initialize(Turtle(), hasIdle);
        return view;
    }

    // Frames from the call until `answered` is true: 0 inside the call, -1 when it never is.
    int FramesUntil(const std::function<bool()>& answered, int limit = 400) {
        // The test comes before the step, so an answer given inside the call counts as 0. With the
        // limit of 400 the last look follows 400 steps, about four seconds. The -1 for no answer
        // fails the lower bounds the tests put on the count.
        for (int frame = 0; frame <= limit; ++frame) {
            if (answered()) return frame;
            Step();
        }
        return -1;
    }

    // Held by pointer, so a Pool& taken from back() stays valid when later views add pools. back()
    // is the pool of the latest pooled view, so it has to be read before another one is made.
    std::vector<std::unique_ptr<Pool>> pools;
};

// Names the piece that causes the removal. Default options, with no source, stand for a match in
// the tables below.
RemoveElementOptions BySource(std::shared_ptr<IElement> source) {
    RemoveElementOptions options;
    options.Source = std::move(source);
    return options;
}

// The last removal of a volcano, when they are cleared from the board, as opposed to a hit that
// changes its state.
RemoveElementOptions Disappearing() {
    RemoveElementOptions options;
    options.Disappear = true;
    return options;
}

// When a removal answers.
enum class Answer {
    NextFrame,           // one frame after the request
    NextFixedStep,       // after the next physics step
    AfterAnimation,      // when the destroy animation has played once
    AfterAnimationTail,  // that and 0.025 s more
    AfterATenth,         // 0.1 s after the request, while the animation plays on
};

// One removal and what must be seen of it. The trailing members have defaults, so a row that stops
// after its sound expects its answer when the animation ends.
struct RemovalCase {
    std::string name;
    std::function<BaseElementView&(ObstacleViews&)> make;
    bool isTargetElement = false;
    RemoveElementOptions options;
    std::string animation;  // on the piece's skeleton right after the request
    int layer = 0;          // the piece's sorting order during the removal
    std::string sound;      // "" for none
    Answer answer = Answer::AfterAnimation;
};

// Sources shared by the rows. What kind of piece they are decides a buoy's animation and layer.
const auto destroyer = std::make_shared<Destroyer>(ElementDirection::Right);
const auto bomb = std::make_shared<Bomb>(ElementDirection::Down, false);
const auto police = std::make_shared<Police>(ElementDirection::Left, false);

// The buoy rows show how the source matters. A bomb or police plays "destroy2" on levels 2 and 3,
// but a level-1 buoy hit by a bomb plays "destroy", as does a match. A destroyer also gives
// "destroy", at layer 600 instead of 1400, and its shell row drops to 600 too.
std::vector<RemovalCase> RemovalCases() {
    // The inner lambda copies `level`, since it is called after this one has returned. The written
    // return type matters: without it the lambda would deduce a value and try to copy the view
    // instead of passing the reference on.
    auto buoy = [](int level) {
        return [level](ObstacleViews& w) -> BaseElementView& { return w.MakeBuoy(level, ElementColor::Red); };
    };
    auto shell = [](int level) { return [level](ObstacleViews& w) -> BaseElementView& { return w.MakeShell(level); }; };
    auto volcano = [](int level) {
        return [level](ObstacleViews& w) -> BaseElementView& { return w.MakeVolcano(level); };
    };
    auto turtle = [](ObstacleViews& w) -> BaseElementView& {
        auto& view = w.MakeTurtle();
        // The offset tells the two turtle rows apart: a match keeps it, 650 + 7 = 657, while a
        // goal flight goes to 1400 whatever the offset.
        view.UpdateLayerOffset(7);
        return view;
    };
    return {
        {"buoy for a goal", buoy(2), true, BySource(bomb), "idle", 800, "", Answer::NextFrame},
        {"level-1 buoy by a bomb", buoy(1), false, BySource(bomb), "destroy", 1400, "buoy_goal"},
        {"level-2 buoy by a bomb", buoy(2), false, BySource(bomb), "destroy2", 1400, "buoy_goal"},
        {"level-3 buoy by police", buoy(3), false, BySource(police), "destroy2", 1400, "buoy_goal"},
        {"level-2 buoy by a match", buoy(2), false, {}, "destroy", 1400, "buoy_goal"},
        {"level-3 buoy by a destroyer", buoy(3), false, BySource(destroyer), "destroy", 600, "buoy_goal"},
        {"level-3 shell by a destroyer", shell(3), false, BySource(destroyer), "destroy", 600, "pearl_open",
         Answer::AfterAnimationTail},
        {"level-1 shell by a match", shell(1), false, {}, "destroy", 1400, "pearl_goal", Answer::AfterAnimationTail},
        {"level-2 volcano hit", volcano(2), false, {}, "destroy", 1400, "", Answer::AfterAnimation},
        {"level-1 volcano hit", volcano(1), false, {}, "destroy_reverse", 1400, "", Answer::AfterAnimation},
        {"volcanoes cleared", volcano(1), false, Disappearing(), "destroy", 1400, "", Answer::AfterAnimationTail},
        {"satellite",
         [](ObstacleViews& w) -> BaseElementView& { return w.MakeSatellite(2); },
         false,
         {},
         "",
         800,
         "trash_destroy",
         Answer::NextFixedStep},
        {"iceberg",
         [](ObstacleViews& w) -> BaseElementView& { return w.MakeIceberg(); },
         false,
         {},
         "",
         800,
         "trash_destroy",
         Answer::NextFixedStep},
        {"storm",
         [](ObstacleViews& w) -> BaseElementView& { return w.MakePlague(); },
         false,
         {},
         "destroy",
         1400,
         "storm_goal",
         Answer::AfterATenth},
        {"turtle for a goal", turtle, true, {}, "destroy_target", 1400, "storm_goal"},
        {"turtle by a match", turtle, false, {}, "destroy", 657, "storm_goal"},
    };
}

// The animation, layer and sound are read straight after the request, before any step, so they
// must be set inside the call. The frames up to the answer are counted after that.
TEST_F(ObstacleViews, EachRemovalPlaysItsAnimationAndSoundAtItsLayerAndAnswersWhenItsBoardWaitsForIt) {
    for (const RemovalCase& each : RemovalCases()) {
        SCOPED_TRACE(each.name);
        // The rows share one audio recorder, so the sounds of the row before are dropped first.
        audio->played.clear();
        BaseElementView& view = each.make(*this);
        // Lets the view run a few frames, so the removal has to take over from an idle already
        // playing.
        Step(3);
        Engine::Ref<BaseElementView> alive(view);
        // A count and not a flag, so that a second answer would be noticed.
        int answers = 0;
        view.RemoveElement(each.isTargetElement, each.options, [&] { ++answers; });
        EXPECT_EQ(Playing(MainOf(view)), each.animation);
        EXPECT_EQ(view.Layer(), each.layer);
        // Compares the whole list, so an extra or repeated sound fails as well.
        EXPECT_EQ(audio->played, each.sound.empty() ? std::vector<std::string>{} : std::vector{each.sound});
        // The length is copied out now, because the view and its track entry may be gone by the
        // time the answer comes. Sprite views have no entry and get 0.
        auto entry = MainOf(view) != nullptr ? MainOf(view)->State().GetCurrent(0) : nullptr;
        const float length = entry ? entry->AnimationEnd() : 0;

        const int frames = FramesUntil([&] { return answers > 0; });
        switch (each.answer) {
            case Answer::NextFrame:
                EXPECT_EQ(frames, 1);
                break;
            case Answer::NextFixedStep:
                // A physics step need not fall on the very next frame, so one or two frames are
                // accepted.
                EXPECT_GE(frames, 1);
                EXPECT_LE(frames, 2);
                break;
            case Answer::AfterAnimation:
            case Answer::AfterAnimationTail: {
                // An animation of 0.5 s with the tail gives 0.525 s, or 52.5 frames: the answer
                // may come from frame 52 to frame 54. Rounding outwards and the extra frame allow
                // for where the end falls within a step.
                const double wait = length + (each.answer == Answer::AfterAnimationTail ? 0.025 : 0);
                // A missing or empty animation would make the bounds below trivial, so its length
                // is checked first.
                EXPECT_GT(length, 0.2F);
                EXPECT_GE(frames, static_cast<int>(std::floor(wait * 100)));
                EXPECT_LE(frames, static_cast<int>(std::ceil(wait * 100)) + 1);
                break;
            }
            case Answer::AfterATenth:
                // 0.1 s is ten frames, with one more allowed.
                EXPECT_GE(frames, 10);
                EXPECT_LE(frames, 11);
                EXPECT_GT(length, 0.3F) << "the storm dissolves on after the answer";
                break;
        }
        // Another 0.8 s gives a view that leaves after its answer, such as the storm, time to
        // finish, and a wrong second answer time to arrive.
        Step(80);
        EXPECT_EQ(answers, 1);
        // Released: destroyed, or back in its pool.
        EXPECT_TRUE(alive.Get() == nullptr || !alive->GetNode().ActiveSelf());
    }
}

// Compares looks by their skeleton asset and the two waits by their difference in frames, so the
// length of the animation itself does not matter.
TEST_F(ObstacleViews, TheVolcanosFinalRemovalLingersAfterItsAnimationAndAHitOnLevelOneShowsTheColdLook) {
    auto& hit = MakeVolcano(1);
    EXPECT_EQ(hit.Main()->SkeletonDataAsset(), PieceArt::Skeleton(resources.get(), "Skeletons/Board/VolcanoOn"));
    // Nobody waits for this removal, so the callback is null. The new look must be there as soon
    // as the call returns, with no step between.
    hit.RemoveElement(false, {}, nullptr);
    EXPECT_EQ(hit.Main()->SkeletonDataAsset(), PieceArt::Skeleton(resources.get(), "Skeletons/Board/VolcanoOff"));

    // Both play "destroy" on the same look; only the last removal waits on after it.
    int cooled = 0;
    int cleared = 0;
    // Both removals start in the same frame on level-2 volcanoes, so their counts can be compared
    // directly.
    MakeVolcano(2).RemoveElement(false, {}, [&] { ++cooled; });
    MakeVolcano(2).RemoveElement(false, Disappearing(), [&] { ++cleared; });
    const int coolFrames = FramesUntil([&] { return cooled > 0; });
    // The second count starts where the first one stopped, so the two are added. If the hit
    // answers at frame 50 and the clearing three steps later, this is 53.
    const int clearFrames = coolFrames + FramesUntil([&] { return cleared > 0; });
    // The tail of 0.025 s is two and a half frames, hence two to four. If both answered together
    // the second count would be 0 and fail here.
    EXPECT_GE(clearFrames - coolFrames, 2);
    EXPECT_LE(clearFrames - coolFrames, 4);
}

// How a removal's work is cut short right after the request, if at all.
enum class Cut { None, Destroyed, Hidden, ReturnedToPool };

// Runs each request through the registry's wrapped callback, once undisturbed and once for each
// way of cutting it short. Ten cases, half of them pooled, make 5 × 4 + 5 × 3 = 35 runs.
TEST_F(ObstacleViews, EveryAnswerComesOnceAfterTheRegistryEntryIsGoneAlsoWhenTheViewIsCutShort) {
    struct Case {
        std::string name;
        // Views without a pool skip the cut that returns them to one.
        bool pooled;
        std::function<BaseElementView&(ObstacleViews&)> make;
        std::function<void(BaseElementView&, Action)> run;
    };
    // Builds the request for a case. The options are captured by value because the returned
    // function runs long after these arguments are gone.
    auto remove = [](bool isTarget, RemoveElementOptions options = {}) {
        return [isTarget, options](BaseElementView& view, Action done) {
            view.RemoveElement(isTarget, options, std::move(done));
        };
    };
    const std::vector<Case> cases{
        {"buoy", true, [](ObstacleViews& w) -> BaseElementView& { return w.MakeBuoy(3); }, remove(false)},
        {"buoy for a goal", true, [](ObstacleViews& w) -> BaseElementView& { return w.MakeBuoy(1); }, remove(true)},
        {"shell", false, [](ObstacleViews& w) -> BaseElementView& { return w.MakeShell(4); }, remove(false)},
        {"volcano", false, [](ObstacleViews& w) -> BaseElementView& { return w.MakeVolcano(1); }, remove(false)},
        {"volcanoes cleared", false, [](ObstacleViews& w) -> BaseElementView& { return w.MakeVolcano(1); },
         remove(false, Disappearing())},
        {"satellite", false, [](ObstacleViews& w) -> BaseElementView& { return w.MakeSatellite(1); }, remove(false)},
        {"iceberg", true, [](ObstacleViews& w) -> BaseElementView& { return w.MakeIceberg(); }, remove(false)},
        {"storm", true, [](ObstacleViews& w) -> BaseElementView& { return w.MakePlague(); }, remove(false)},
        {"spreading storm", true, [](ObstacleViews& w) -> BaseElementView& { return w.MakePlague(); },
         [](BaseElementView& view, Action done) { view.SpawnElement(false, std::move(done)); }},
        {"turtle", false, [](ObstacleViews& w) -> BaseElementView& { return w.MakeTurtle(); }, remove(true)},
    };
    // Each run has its own key, so answers counted for an earlier view cannot be taken for this
    // one's.
    int key = 0;
    for (const Case& each : cases) {
        for (Cut cut : {Cut::None, Cut::Destroyed, Cut::Hidden, Cut::ReturnedToPool}) {
            if (cut == Cut::ReturnedToPool && !each.pooled) continue;
            SCOPED_TRACE(each.name + ", cut " + std::to_string(static_cast<int>(cut)));
            ++key;
            BaseElementView& view = each.make(*this);
            Engine::Ref<BaseElementView> alive(view);
            // The entry is added before the request, so that `registeredAtAnswer` can show whether
            // it had been taken out by the time the answer came.
            registry.Add(key, view);
            each.run(view, registry.Wrap(key));
            // The cuts come in the same frame as the request, while its work is still pending.
            if (cut == Cut::Destroyed) Engine::Destroy(view.GetNode());
            if (cut == Cut::Hidden) view.Hide();
            // The view goes back by hand only while it is alive and active, so one that has
            // already been released is not returned twice. The case has just made its view, so the
            // last pool is the right one.
            if (cut == Cut::ReturnedToPool && alive.Get() != nullptr && view.GetNode().ActiveSelf())
                pools.back()->Despawn(view);
            // Physics steps are needed here, as satellites and icebergs answer on them. The long
            // run also leaves time for a late second answer.
            Physics(120);
            EXPECT_EQ(registry.answers[key], 1);
            EXPECT_FALSE(registry.registeredAtAnswer[key]);
            // Hidden and pooled views can still exist here, and must not hold a callback that
            // could fire in a later use.
            if (BaseElementView* still = alive.Get()) {
                EXPECT_EQ(still->PendingCompletions(), 0U);
            }
        }
    }
}

// A hidden view must not wait for an animation or a physics step. The count is read with no step
// after the call, so the answer has to come from inside it.
TEST_F(ObstacleViews, AHiddenObstacleAnswersItsRemovalAtOnce) {
    for (BaseElementView* view :
         std::vector<BaseElementView*>{&MakeBuoy(2), &MakeShell(2), &MakeVolcano(2), &MakeSatellite(2), &MakeIceberg(),
                                       &MakePlague(), &MakeTurtle()}) {
        view->Hide();
        int answers = 0;
        view->RemoveElement(false, {}, [&] { ++answers; });
        EXPECT_EQ(answers, 1);
    }
}

// The storm is absent from this list because it answers when its spawn animation has ended, which
// the storm test below measures.
TEST_F(ObstacleViews, AnObstacleMadeDuringPlayAnswersItsSpawnAtOnce) {
    for (BaseElementView* view : std::vector<BaseElementView*>{&MakeBuoy(1), &MakeShell(1), &MakeVolcano(2),
                                                               &MakeSatellite(1), &MakeIceberg(), &MakeTurtle()}) {
        int answers = 0;
        view->SpawnElement(true, [&] { ++answers; });
        EXPECT_EQ(answers, 1);
    }
}

// The offset of 5 is added to the base layer. A shell adds its level too, so level 1 gives 800 + 1
// + 5 = 806 and level 4 gives 809, while a storm stands at 1200 + 5.
TEST_F(ObstacleViews, EachLevelHasItsLookAndLayerAndAnUnknownLevelIsRefused) {
    struct Case {
        std::string name;
        std::function<BaseElementView&(ObstacleViews&)> make;
        std::string data;  // "" for the sprite views
        std::string skin;  // checked when given
        int layer;         // after a layer offset of 5
    };
    // A colour that has no skin falls back to the plain "buoy" one, in contrast to an unknown
    // level, which throws.
    const std::vector<Case> cases{
        {"plain buoy", [](ObstacleViews& w) -> BaseElementView& { return w.MakeBuoy(1); }, "Buoy1", "buoy", 805},
        {"red buoy", [](ObstacleViews& w) -> BaseElementView& { return w.MakeBuoy(2, ElementColor::Red); }, "Buoy2",
         "red", 805},
        {"cyan buoy", [](ObstacleViews& w) -> BaseElementView& { return w.MakeBuoy(3, ElementColor::Cyan); }, "Buoy3",
         "cyan", 805},
        {"buoy of an unknown colour",
         [](ObstacleViews& w) -> BaseElementView& { return w.MakeBuoy(1, static_cast<ElementColor>(40)); }, "Buoy1",
         "buoy", 805},
        {"one-layer shell", [](ObstacleViews& w) -> BaseElementView& { return w.MakeShell(1); }, "Shell1", "", 806},
        {"four-layer shell", [](ObstacleViews& w) -> BaseElementView& { return w.MakeShell(4); }, "Shell4", "", 809},
        {"cold volcano", [](ObstacleViews& w) -> BaseElementView& { return w.MakeVolcano(2); }, "VolcanoOff", "", 805},
        {"erupting volcano", [](ObstacleViews& w) -> BaseElementView& { return w.MakeVolcano(1); }, "VolcanoOn", "",
         805},
        {"storm", [](ObstacleViews& w) -> BaseElementView& { return w.MakePlague(); }, "Plague", "", 1205},
        {"turtle", [](ObstacleViews& w) -> BaseElementView& { return w.MakeTurtle(); }, "Turtle", "", 805},
        {"iceberg", [](ObstacleViews& w) -> BaseElementView& { return w.MakeIceberg(); }, "", "", 805},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BaseElementView& view = each.make(*this);
        view.UpdateLayerOffset(5);
        EXPECT_EQ(view.Layer(), each.layer);
        // The iceberg has no skeleton, so its row checks the layer alone.
        if (SkeletonAnimation* main = MainOf(view)) {
            EXPECT_EQ(main->SkeletonDataAsset(), PieceArt::Skeleton(resources.get(), "Skeletons/Board/" + each.data));
            if (!each.skin.empty()) {
                EXPECT_EQ(main->SkinName(), each.skin);
            }
        }
    }

    auto& shell = MakeShell(3);
    EXPECT_EQ(shell.Waves()->SkeletonDataAsset(), PieceArt::Skeleton(resources.get(), "Skeletons/Board/ShellWaves3"));
    // The waves lie at 300, well under the shell itself, as the storm's shadow at 400 lies under
    // the storm.
    EXPECT_EQ(shell.Waves()->SortingOrder(), 300);
    auto& plague = MakePlague();
    EXPECT_EQ(plague.Shadow()->SortingOrder(), 400);
    auto& off = MakeSatellite(2);
    auto& on = MakeSatellite(1);
    EXPECT_EQ(off.Renderer()->GetSprite(), PieceArt::Sprite("satellite_off"));
    EXPECT_EQ(on.Renderer()->GetSprite(), PieceArt::Sprite("satellite_on"));

    // Levels just outside the accepted ranges. They are wrapped in functions so that each throw is
    // caught by itself and the remaining levels are still tried.
    const std::vector<std::function<void()>> refused{
        [&] { MakeBuoy(0); },  [&] { MakeBuoy(4); },    [&] { MakeShell(0); },
        [&] { MakeShell(5); }, [&] { MakeVolcano(3); }, [&] { MakeSatellite(0); },
    };
    for (const auto& initialize : refused) {
        try {
            initialize();
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& error) {
            // Many exceptions derive from logic_error, so the text is compared to make sure it is
            // the refusal that was caught.
            EXPECT_STREQ(error.what(), "Unknown element type");
        }
    }
}

// For a shell the alpha reaches both skeletons, for a storm its body but not the shadow.
// Satellites and icebergs report the number back while their renderer stays at 1.
TEST_F(ObstacleViews, AlphaFadesTheDrawnPiecesButIsOnlyANumberOnSpriteObstacles) {
    auto& shell = MakeShell(2);
    shell.SetAlpha(0.25F);
    EXPECT_FLOAT_EQ(shell.Main()->Alpha(), 0.25F);
    EXPECT_FLOAT_EQ(shell.Waves()->Alpha(), 0.25F);
    auto& plague = MakePlague();
    plague.SetAlpha(0.25F);
    EXPECT_FLOAT_EQ(plague.Alpha(), 0.25F);
    EXPECT_FLOAT_EQ(plague.Shadow()->Alpha(), 1) << "the shadow keeps its own";

    auto& satellite = MakeSatellite(2);
    auto& iceberg = MakeIceberg();
    for (BaseElementView* view : std::vector<BaseElementView*>{&satellite, &iceberg}) {
        view->SetAlpha(0.25F);
        EXPECT_FLOAT_EQ(view->Alpha(), 0.25F);
    }
    EXPECT_FLOAT_EQ(satellite.Renderer()->Alpha(), 1);
    EXPECT_FLOAT_EQ(iceberg.Renderer()->Alpha(), 1);
}

// Touch and Hint put a nod on track 0, and what follows it depends on the idles. The waves have
// their own switch and go back to their idle even when the shell has none.
TEST_F(ObstacleViews, TouchedShellsAndHintedTurtlesNodAndIdleAgainOnlyWithIdles) {
    struct Case {
        bool hasWaves;
        bool hasIdle;
    };
    for (const Case& each : std::vector<Case>{{true, true}, {false, true}, {true, false}}) {
        SCOPED_TRACE(std::to_string(each.hasWaves) + std::to_string(each.hasIdle));
        auto& shell = MakeShell(2, each.hasWaves, each.hasIdle);
        EXPECT_EQ(shell.Waves()->GetNode().ActiveSelf(), each.hasWaves);
        EXPECT_EQ(Playing(shell.Main()), each.hasIdle ? "idle" : "");
        shell.Touch();
        EXPECT_EQ(Playing(shell.Main()), ShellView::TapAnimationName);
        // Waves that are switched off are left alone by the touch.
        EXPECT_EQ(Playing(shell.Waves()), each.hasWaves ? "pointer" : "");
        auto& turtle = MakeTurtle(each.hasIdle);
        turtle.Hint();
        EXPECT_EQ(Playing(turtle.Main()), TurtleView::HintAnimationName);
        Step(60);
        // Sixty frames are enough for the nod to end. Without idles nothing follows it, so its
        // name stays on the track.
        EXPECT_EQ(Playing(shell.Main()), each.hasIdle ? "idle" : "pointer");
        EXPECT_EQ(Playing(shell.Waves()), each.hasWaves ? "idle" : "") << "the waves idle again whatever the idles";
        EXPECT_EQ(Playing(turtle.Main()), each.hasIdle ? "idle" : "pointer");
        // The recorder is not cleared in this test, so this covers the touches of the earlier
        // cases too.
        EXPECT_EQ(audio->played, std::vector<std::string>{}) << "a touch makes no sound here";
    }
}

// Storms of the opening board get their idle from Initialize. One that spreads during play calls
// SpawnElement as well, which replaces that idle with the growing-in animation.
TEST_F(ObstacleViews, ABoardsStormIdlesAfterUpToSixSecondsAndASpreadOneAnswersWhenItHasGrownIn) {
    // The opening board's storms: one of the three idles, each after its own delay.
    std::vector<float> delays;
    // Idle and delay are drawn at random, so twelve storms are checked against the allowed names
    // and range instead of exact values.
    for (int i = 0; i < 12; ++i) {
        auto& storm = MakePlague();
        auto entry = storm.Main()->State().GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        const std::string idle = entry->AnimationName();
        EXPECT_TRUE(idle == "idle" || idle == "idle2" || idle == "idle3") << idle;
        EXPECT_TRUE(entry->Loop());
        EXPECT_GE(entry->Delay(), 0);
        EXPECT_LE(entry->Delay(), 6);
        delays.push_back(entry->Delay());
    }
    EXPECT_NE(delays.front(), delays.back()) << "not in step";
    EXPECT_EQ(MakePlague(false).Main()->State().GetCurrent(0), nullptr) << "no idle without idles";

    auto& spread = MakePlague();
    int answers = 0;
    spread.SpawnElement(true, [&] { ++answers; });
    auto spawn = spread.Main()->State().GetCurrent(0);
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->AnimationName(), PlagueView::SpawnAnimationName);
    const int frames = FramesUntil([&] { return answers > 0; });
    // A spawn of 0.5 s has to answer at frame 50 or 51.
    EXPECT_GE(frames, static_cast<int>(std::floor(spawn->AnimationEnd() * 100)));
    EXPECT_LE(frames, static_cast<int>(std::ceil(spawn->AnimationEnd() * 100)) + 1);
    // Read through the spawn's own entry, because the idle is queued behind it with a delay and
    // may not be current yet. After a spread the choice is between two idles, with at most half a
    // second's delay.
    const Skeleton::TrackEntry* idle = spawn->Next();
    ASSERT_NE(idle, nullptr) << "the idle is queued when the spawn has ended";
    EXPECT_TRUE(idle->AnimationName() == "idle" || idle->AnimationName() == "idle2") << idle->AnimationName();
    EXPECT_LE(idle->Delay(), 0.5F);
}

// Each view is returned in the middle of its removal and taken out again at once. Any timer or
// callback left from the first life would then release the view during the long run at the end.
TEST_F(ObstacleViews, APooledObstacleTakenAgainAfterAnEarlyReleaseIsFreeOfItsOldRemoval) {
    // Released while its storm still dissolves, while a buoy still sinks and an iceberg still waits.
    auto& storm = MakePlague();
    // A scale the view would not have by itself, to show that a trip through the pool puts it back
    // to 1.
    storm.GetNode().SetLocalScale({0.4F, 0.4F, 1});
    storm.RemoveElement(false, {}, nullptr);
    // After 20 frames the storm has answered, at about frame 10, but its animation of more than
    // 0.3 s is still running.
    Step(20);
    // Read now, since making the buoy below adds another pool at the end.
    Pool& stormPool = *pools.back();
    stormPool.Despawn(storm);
    // The rest of the test means something only if the pool gives the same view back.
    ASSERT_EQ(&stormPool.Spawn(), &storm);
    EXPECT_EQ(storm.GetNode().LocalScale().x, 1);
    EXPECT_EQ(storm.Main()->State().GetCurrent(0), nullptr) << "tracks cleared";
    storm.Initialize(Plague(), false);

    auto& buoy = MakeBuoy(2);
    buoy.RemoveElement(false, {}, nullptr);
    Step(5);
    Pool& buoyPool = *pools.back();
    buoyPool.Despawn(buoy);
    ASSERT_EQ(&buoyPool.Spawn(), &buoy);
    buoy.Initialize(Buoy(1, ElementColor::Green), true);
    EXPECT_EQ(buoy.Level(), 1);
    EXPECT_EQ(buoy.Main()->SkinName(), "green");

    auto& iceberg = MakeIceberg();
    iceberg.RemoveElement(false, {}, nullptr);
    // No step comes before this return: the iceberg leaves on the next physics step, which would
    // end the wait that is to be interrupted.
    Pool& icebergPool = *pools.back();
    icebergPool.Despawn(iceberg);
    ASSERT_EQ(&icebergPool.Spawn(), &iceberg);
    iceberg.Initialize(Iceberg());

    Step(120);
    EXPECT_TRUE(iceberg.GetNode().ActiveSelf());
    EXPECT_TRUE(storm.GetNode().ActiveSelf()) << "no old removal sent it back";
    EXPECT_TRUE(buoy.GetNode().ActiveSelf());
    // A leftover removal would have returned the storm and left 0 active.
    EXPECT_EQ(stormPool.NumActive(), 1U);
    EXPECT_EQ(Playing(buoy.Main()), "idle");
}

// Covers both ways a next state comes about: made inside the old view's answer, as for a buoy, or
// at once beside it, as for a satellite.
TEST_F(ObstacleViews, ANextStateMadeInTheAnswerOrBesideTheOldViewTakesNothingFromIt) {
    // A buoy's, shell's or volcano's next state is made when the old view answers: from the same pool
    // that is another view, as the old one goes back only after its answer.
    auto& old = MakeBuoy(3, ElementColor::Blue);
    Pool& pool = *pools.back();
    BuoyView* next = nullptr;
    // The old view is still out of the pool while it answers, so Spawn has to give a different
    // one. Had it gone back first, Spawn could hand the same view out and the release would hit
    // the new buoy.
    old.RemoveElement(false, {}, [&] {
        next = &static_cast<BuoyView&>(pool.Spawn());
        next->Initialize(Buoy(2, ElementColor::Blue), true);
    });
    EXPECT_FALSE(Buoy(3, ElementColor::Blue).InstantiateNextStateImmediately());
    Step(80);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &old);
    EXPECT_FALSE(old.GetNode().ActiveSelf());
    EXPECT_TRUE(next->GetNode().ActiveSelf());
    EXPECT_EQ(next->Level(), 2);
    EXPECT_EQ(Playing(next->Main()), "idle");

    // A satellite's next state is made at once, beside the old view that is still leaving.
    EXPECT_TRUE(Satellite(2).InstantiateNextStateImmediately());
    auto& leaving = MakeSatellite(2);
    // The satellite is destroyed on leaving, so its end is read through a Ref and not through
    // `leaving`.
    Engine::Ref<SatelliteView> gone(leaving);
    int answers = 0;
    leaving.RemoveElement(false, {}, [&] { ++answers; });
    // Made before any step, so the two satellites exist together while the old one waits for its
    // physics step.
    auto& replacement = MakeSatellite(1);
    replacement.UpdateLayerOffset(3);
    Physics(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(gone.Get(), nullptr);
    // 800 with the offset of 3. The old view's removal has changed neither the layer nor the
    // sprite of the new one.
    EXPECT_EQ(replacement.Layer(), 803);
    EXPECT_EQ(replacement.Renderer()->GetSprite(), PieceArt::Sprite("satellite_on"));
}

TEST_F(ObstacleViews, AShellWithoutAnAudioPlayerIsSilentAndStillLeaves) {
    auto& shell = MakeShell(2);
    // The audio player is replaced by null after set-up, so the removal itself meets the null and
    // has to go on to its answer without a sound.
    shell.SetDependencies(settings, nullptr, resources);
    int answers = 0;
    shell.RemoveElement(false, {}, [&] { ++answers; });
    // 80 frames cover the destroy animation and the short tail a shell waits after it.
    Step(80);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(audio->played, std::vector<std::string>{});
}

}  // namespace
}  // namespace Tidewell::Game::Testing
