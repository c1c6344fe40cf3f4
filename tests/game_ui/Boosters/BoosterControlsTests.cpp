// The booster buttons, the garage bar and the hint overlay, from the game scene's layout, with the real
// booster commands behind them.
#include <gtest/gtest.h>

#include <string>

#include "BoosterControlsFixture.h"
#include "board/BoardGeometry.h"
#include "board/Slot.h"
#include "commerce/Fly/FlyObjectView.h"
#include "game_ui/Boosters/BoosterUsingHintView.h"
#include "game_ui/FieldLight/GameTutorialViewFieldLight.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Testing {
namespace {

using Game::BoosterType;

// Drives the booster controls through clicks and signals fired on the scene's container, then
// reads the outcome from node activity, label texts, the game model and the fixture's counters. A
// test that needs a certain stock, level or board sets it before PlaceControls, which injects the
// controls, activates them and runs two frames. From then on the tests move time by hand with
// Frames and Run, so the delays they check are exact game time. A button's node changes its parent
// while its booster is armed, so its path depends on the state the test has reached.
class BoosterControls : public BoosterControlsFixture {
protected:
    // Looks in the button row only, so it serves for a button at home and not for one lifted into
    // the hint.
    std::string Amount(const std::string& button) {
        return Text(std::string(Buttons) + "/" + button + "/MainButton/AmountHolder/Amount");
    }
    bool Shown(const std::string& path) { return Active(path); }
    bool HintShown() { return Active(std::string(Hint) + "/Container"); }
    // An empty result stands for a missing skeleton as well as for no animation. The test
    // therefore sees the name "animation" first and only then expects the empty string.
    std::string MovesLowAnimation(const std::string& button) {
        auto* skeleton =
            Find(std::string(Buttons) + "/" + button + "/MovesLowAnimation")->GetComponent<Skeleton::SkeletonGraphic>();
        return skeleton == nullptr ? std::string() : skeleton->AnimationName();
    }
};

TEST_F(BoosterControls, ButtonsShowStockAddIconLockAndTheUnlimitedMark) {
    player->SetBoostersAmount(BoosterType::Joker, 2);
    player->SetBoostersAmount(BoosterType::Bomb, 0);
    player->SetBoostersAmount(BoosterType::Police, 1);
    // Bomb has a stock of zero and is the unlimited booster too, so the checks below show which of
    // the two states wins on one button.
    game->BoosterUnlim = BoosterType::Bomb;
    PlaceControls();
    const std::string b = Buttons;
    // Joker: stocked and open.
    EXPECT_TRUE(Shown(b + "/Joker/MainButton"));
    EXPECT_EQ(Amount("Joker"), "2");
    EXPECT_TRUE(Shown(b + "/Joker/MainButton/AmountHolder/Amount"));
    EXPECT_FALSE(Shown(b + "/Joker/MainButton/AddIcon"));
    EXPECT_FALSE(Shown(b + "/Joker/Locked"));
    // Bomb: none in stock but the level's unlimited one: the infinity mark instead of the amount.
    EXPECT_TRUE(Shown(b + "/Bomb/MainButton/UnlimIcon"));
    EXPECT_FALSE(Shown(b + "/Bomb/MainButton/AmountHolder"));
    // Police: locked on level 11, with its stock on the locked look, half faded.
    EXPECT_FALSE(Shown(b + "/Police/MainButton"));
    EXPECT_TRUE(Shown(b + "/Police/Locked"));
    EXPECT_TRUE(Shown(b + "/Police/Locked/Amount"));
    EXPECT_EQ(Text(b + "/Police/Locked/Amount"), "1");
    EXPECT_FALSE(Shown(b + "/Police/Locked/AddIcon"));
    EXPECT_FLOAT_EQ(Find(b + "/Police/Locked")->GetComponent<UI::CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(BoosterControls, ARiseCountsUpOneASecondWithTheFirstStepAtOnceAndAFallShowsAtOnce) {
    player->SetBoostersAmount(BoosterType::Joker, 2);
    PlaceControls();
    auto& update = *Scene().Resolve<PlayerBoostersUpdateSignal>();
    // The signal carries the new stock itself. The player's own stock stays at 2 here, so the
    // label has to follow the signal's argument.
    update.Fire(BoosterType::Joker, 5);
    Frames(1);
    EXPECT_EQ(Amount("Joker"), "3");
    // The first step to 3 came within one frame. At 0.95 seconds the next step is not yet due, and
    // the 0.1 after it crosses the full second and gives 4.
    Run(0.95);
    EXPECT_EQ(Amount("Joker"), "3");
    Run(0.1);
    EXPECT_EQ(Amount("Joker"), "4");
    Run(1.0);
    EXPECT_EQ(Amount("Joker"), "5");
    // The label already reads 5, the target. One more second passes before the counting is
    // expected to have ended.
    Run(1.0);
    EXPECT_FALSE(Button("Joker").CountingUp());
    // The flash of each step.
    auto* flash = Find(std::string(Buttons) + "/Joker/PlusAnimation")->GetComponent<Skeleton::SkeletonGraphic>();
    ASSERT_NE(flash, nullptr);
    update.Fire(BoosterType::Joker, 2);
    // No frame runs between the signal and this check, so a fall must be written to the label
    // within the Fire call itself.
    EXPECT_EQ(Amount("Joker"), "2");
    // Another booster's stock is not this button's.
    update.Fire(BoosterType::Bomb, 9);
    // A rise shows its first step within a frame, as seen above, so these frames would reveal a
    // button that took the Bomb's 9 for its own.
    Frames(2);
    EXPECT_EQ(Amount("Joker"), "2");
    // Down to none: the add icon.
    update.Fire(BoosterType::Joker, 0);
    EXPECT_TRUE(Shown(std::string(Buttons) + "/Joker/MainButton/AddIcon"));
    EXPECT_FALSE(Shown(std::string(Buttons) + "/Joker/MainButton/AmountHolder/Amount"));
}

TEST_F(BoosterControls, FewMovesStartTheWarningOnceOnOpenButtonsAndNoMovesStopIt) {
    PlaceControls();
    auto& moves = *Scene().Resolve<Game::MovesUpdateSignal>();
    // Six moves are just above the limit and five are the first to warn. The loop then checks that
    // the warning is still on at four and three.
    moves.Fire(6);
    EXPECT_FALSE(Button("Joker").LowMovesAnimationPlays());
    for (int left : {5, 4, 3}) {
        moves.Fire(left);
        EXPECT_TRUE(Button("Joker").LowMovesAnimationPlays()) << left;
        EXPECT_EQ(MovesLowAnimation("Joker"), "animation");
    }
    EXPECT_FALSE(Button("Police").LowMovesAnimationPlays());  // locked
    // Zero is below the limit as well, yet it must end the warning: both the flag and the
    // skeleton's animation are cleared.
    moves.Fire(0);
    EXPECT_FALSE(Button("Joker").LowMovesAnimationPlays());
    EXPECT_EQ(MovesLowAnimation("Joker"), "");
}

TEST_F(BoosterControls, APressArmsTheLiftedButtonDisarmsAndAnotherButtonOnlyDisarms) {
    player->SetBoostersAmount(BoosterType::Bomb, 1);
    player->SetBoostersAmount(BoosterType::Joker, 1);
    // Only two of the nine cells get a slot, so the light's list can be compared exactly further
    // down: a cell without a slot must not be in it. Each slot's own position is kept equal to its
    // place in the field.
    for (const Render::Vector2Int cell : {Render::Vector2Int{0, 1}, Render::Vector2Int{2, 2}}) {
        auto slot = std::make_shared<Game::Slot>();
        slot->Position = cell;
        game->Field->Item(cell) = slot;
    }
    PlaceControls();
    const std::string bombPath = std::string(Buttons) + "/Bomb";
    Click(bombPath + "/MainButton");
    EXPECT_EQ(game->ActiveBooster, BoosterType::Bomb);
    ASSERT_TRUE(HintShown());
    // Lifted above the dimming: the cancel look, the racket picture, the booster's name and slogan.
    const std::string lifted = std::string(Hint) + "/Container/ButtonContainer/Bomb";
    // Arming takes the button's node out of the row and puts it under the hint, so until the
    // booster is disarmed the button is found and pressed by this path.
    ASSERT_NE(Find(lifted), nullptr);
    EXPECT_TRUE(Active(lifted + "/MainButton/CancelIcon"));
    EXPECT_FALSE(Active(lifted + "/MainButton/Icon"));
    EXPECT_TRUE(Active(std::string(Hint) + "/Container/Plate/Racket"));
    EXPECT_FALSE(Active(std::string(Hint) + "/Container/Plate/Glove"));
    EXPECT_FALSE(Active(std::string(Hint) + "/Container/Plate/Hammer"));
    EXPECT_EQ(Text(std::string(Hint) + "/Container/Plate/Title"), "Bomb");
    EXPECT_EQ(Text(std::string(Hint) + "/Container/Plate/Description"),
              "Tug Boat removes boats\n and other objects next to it!");
    EXPECT_FLOAT_EQ(Find(std::string(Hint) + "/Container/Blackout")->GetComponent<UI::Image>()->GetColor().a, 0.85f);
    // Every cell of the board is lit through the dimming.
    const auto* light =
        Find(std::string(Hint) + "/Container/FieldLight")->GetComponent<Tutorials::GameTutorialViewFieldLight>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Slots(), (std::vector<Render::Vector2Int>{{0, 1}, {2, 2}}));
    // Its own press disarms it: back home at its place, in its normal look.
    Click(lifted + "/MainButton");
    EXPECT_FALSE(game->ActiveBooster);
    EXPECT_FALSE(HintShown());
    ASSERT_NE(Find(bombPath), nullptr);
    // Putting the node back under the row would by itself leave it last. Index 1 shows that it
    // regained its old place, before the Joker at index 2.
    EXPECT_EQ(Find(bombPath)->SiblingIndex(), 1u);
    EXPECT_TRUE(Active(bombPath + "/MainButton/Icon"));
    EXPECT_FALSE(Active(bombPath + "/MainButton/CancelIcon"));
    // Another button's press while one is armed: disarmed, nothing armed.
    Click(bombPath + "/MainButton");
    ASSERT_EQ(game->ActiveBooster, BoosterType::Bomb);
    Button("Joker").ToggleButtonClicked.Raise();
    EXPECT_FALSE(game->ActiveBooster);
    // One disarm came from the Bomb's own press and one from the Joker's. The Joker's press was
    // used up by disarming and armed nothing in its turn.
    EXPECT_EQ(disarms, 2);
}

TEST_F(BoosterControls, PressesAreRefusedWhileTheRulesForbidThem) {
    player->SetBoostersAmount(BoosterType::Joker, 1);
    PlaceControls();
    // Each case breaks one rule, and its undo mends it before the next, so a refusal can be laid
    // to that case alone. Animate and Release must get the same flag within a case: false for the
    // moving field, true for the locked interface.
    struct Case {
        const char* name;
        void (*set)(Game::Game&);
        void (*undo)(Game::Game&);
    } cases[] = {
        {"field moving", [](Game::Game& g) { g.Animate(false); }, [](Game::Game& g) { g.Release(false); }},
        {"interface locked", [](Game::Game& g) { g.Animate(true); }, [](Game::Game& g) { g.Release(true); }},
        {"no moves", [](Game::Game& g) { g.Moves = 0; }, [](Game::Game& g) { g.Moves = 20; }},
        {"bot", [](Game::Game& g) { g.BotEnabled = true; }, [](Game::Game& g) { g.BotEnabled = false; }},
        {"finished", [](Game::Game& g) { g.Finished = true; }, [](Game::Game& g) { g.Finished = false; }},
        {"not started", [](Game::Game& g) { g.Started = false; }, [](Game::Game& g) { g.Started = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(*game);
        // The event is raised on the view instead of clicking the button, so the refusal has to
        // come from the rules behind the button and not from the pointer input.
        Button("Joker").ToggleButtonClicked.Raise();
        EXPECT_FALSE(game->ActiveBooster);
        c.undo(*game);
    }
    // With every rule restored the same press arms the Joker. Without this check the refusals
    // above could also come from a press that never works.
    Button("Joker").ToggleButtonClicked.Raise();
    EXPECT_EQ(game->ActiveBooster, BoosterType::Joker);
}

TEST_F(BoosterControls, TheHintDisarmsByItselfAfterSevenAndAHalfSecondsUnlessSpentFirst) {
    player->SetBoostersAmount(BoosterType::Joker, 2);
    PlaceControls();
    Click(std::string(Buttons) + "/Joker/MainButton");
    ASSERT_TRUE(HintShown());
    // The limit lies between the two runs: after 7.4 seconds the booster is still armed, and after
    // 7.6 it is not.
    Run(7.4);
    EXPECT_EQ(game->ActiveBooster, BoosterType::Joker);
    Run(0.2);
    EXPECT_FALSE(game->ActiveBooster);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Find(std::string(Buttons) + "/Joker")->SiblingIndex(), 2u);
    // Spent by a launch: hidden at once, and the timer does not disarm anything later.
    Click(std::string(Buttons) + "/Joker/MainButton");
    // The launch comes in the middle of the hint's time, with its timer still running.
    Run(3);
    // The timed disarm above may already be in the counter, so the later check compares with this
    // value and not with zero.
    const int requests = disarmRequests;
    Scene().Resolve<Game::ApplyBoosterSignal>()->Fire(std::make_shared<Game::Slot>());
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(Active(std::string(Buttons) + "/Joker/MainButton/Icon"));
    // Of the two Jokers only the launched one is gone, so the arming that ran out cost nothing.
    EXPECT_EQ(player->GetBoostersAmount(BoosterType::Joker), 1);
    // This makes 9 seconds since the arming, past the 7.5 of the timer, so a timer that outlived
    // the launch would have raised the counter by now.
    Run(6);
    EXPECT_EQ(disarmRequests, requests);
}

TEST_F(BoosterControls, PressesOnTheDimmingReachTheBoardAsCellPresses) {
    // The test keeps this camera, tagged as the main one, to work out for itself which cell the
    // press should name.
    Engine::Node& cameraNode = app->GetRuntime().Scenes().GetScene("Lobby")->CreateNode("Main Camera");
    cameraNode.SetTag(std::string(Render::Camera::MainTag));
    auto& camera = cameraNode.AddComponent<Render::Camera>();
    player->SetBoostersAmount(BoosterType::Joker, 2);
    PlaceControls();
    Click(std::string(Buttons) + "/Joker/MainButton");
    ASSERT_TRUE(HintShown());
    // The point has to lie on the dimming, away from the lifted button, whose press would disarm
    // the booster.
    const Render::Vector2 point{360, 500};
    ClickAt(point.x, point.y);
    const Engine::Vector3 world = camera.ScreenToWorld(point);
    // The expected cell comes from the camera and the board's geometry, so no cell is written down
    // here that would go stale when either changes.
    const Render::Vector2Int cell = Game::BoardGeometry::ToGridCoords({world.x, world.y});
    // One click gives a press and a release. The count is asserted, since the lines below index
    // both entries.
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_EQ(toggles[0].type, Game::SlotInteractionType::PointerDown);
    EXPECT_EQ(toggles[1].type, Game::SlotInteractionType::PointerUp);
    EXPECT_EQ(toggles[0].cell, cell);
    EXPECT_EQ(toggles[1].cell, cell);
    auto* hint = Find(Hint)->GetComponent<Game::BoosterUsingHintView>();
    // The press and the release on one cell count as a single selected slot, though two signals
    // were sent.
    EXPECT_EQ(hint->CountSelectedSlots(), 1);
    EXPECT_EQ(game->ActiveBooster, BoosterType::Joker);  // the press itself disarms nothing
}

TEST_F(BoosterControls, TheGarageBarFillsTowardsTheProgressAndStaysGreyWhileBoostersAreClosed) {
    PlaceControls();
    const std::string bar = std::string(Controls) + "/GarageBar";
    auto* fill = Find(bar + "/Live/Fill")->GetComponent<UI::Image>();
    Scene().Resolve<Game::AccrueBonusProgressSignal>()->Fire(0.5f);
    // The fill moves over time: after 0.2 seconds it must be strictly between 0 and 0.5, and after
    // 0.4 it must have arrived. The way back to zero gets the same 0.4.
    Run(0.2);
    EXPECT_GT(fill->FillAmount(), 0.0f);
    EXPECT_LT(fill->FillAmount(), 0.5f);
    Run(0.2);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    Scene().Resolve<Game::AccrueBonusProgressSignal>()->Fire(0.0f);
    Run(0.4);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    // At level 11 the Joker and the Bomb are open, so the live bar is the one on show.
    EXPECT_TRUE(Active(bar + "/Live"));
    EXPECT_FALSE(Active(bar + "/Faded"));
}

TEST_F(BoosterControls, TheGarageBarIsGreyForAPlayerWithoutBoosters) {
    // Level 3 is below the Joker's 7, the lowest of the three unlock levels, so no booster is
    // open.
    player->Level = 3;
    PlaceControls();
    const std::string bar = std::string(Controls) + "/GarageBar";
    EXPECT_FALSE(Active(bar + "/Live"));
    EXPECT_TRUE(Active(bar + "/Faded"));
    Scene().Resolve<Game::AccrueBonusProgressSignal>()->Fire(0.5f);
    // Half a second is longer than the 0.4 in which the live bar reaches the same progress, so a
    // fill of zero means the progress was ignored and not merely late.
    Run(0.5);
    EXPECT_FLOAT_EQ(Find(bar + "/Live/Fill")->GetComponent<UI::Image>()->FillAmount(), 0.0f);
}

TEST_F(BoosterControls, OnlyAFlyingRewardOfItsOwnBoosterLandsOnAButton) {
    PlaceControls();
    auto& factory = *Scene().Resolve<Purchasing::FlyObjectView::Factory>();
    auto& collect = *Scene().Resolve<BoosterBonusCollectSignal>();
    auto& source = UI::RectTransform::CreateChild(*Find("/UI"), "Reward");
    source.SetSizeDelta({60, 60});
    // A coin flight (no booster), then a Bomb flight for the Bomb button.
    Purchasing::FlyObjectView& coin = factory.Create();
    // The coin and the Bomb flights differ only in the last argument, so the booster alone decides
    // whether a button starts the flight.
    coin.Initialize(source.GetNode(), {0, 0}, 1, 0, std::nullopt);
    collect.Fire(&coin);
    EXPECT_FALSE(coin.Started());
    EXPECT_FALSE(State().AnimatedNow());
    Purchasing::FlyObjectView& bomb = factory.Create();
    bomb.Initialize(source.GetNode(), {0, 0}, 1, 0, BoosterType::Bomb);
    collect.Fire(&bomb);
    EXPECT_TRUE(bomb.Started());
    // The flight marks the state as animated as soon as it is taken up, and the mark must be gone
    // again once the flight has had its three seconds.
    EXPECT_TRUE(State().AnimatedNow());
    Run(3);
    EXPECT_FALSE(State().AnimatedNow());
}

}  // namespace
}  // namespace Tidewell::Testing
