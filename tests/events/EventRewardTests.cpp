/*
 * Checks how the reward command pays a tournament's qualification reward: what is granted, what is
 * saved and when nothing happens. The tests load the events, usually qualify the player, then fire
 * the take signal and compare the balances, the stored event and the save count with the values
 * before. The start command is covered by the last test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "events/Kinds/UnlimitedMadnessEvent.h"
#include "events/Manager/LocalEventsRepository.h"
#include "platform/engine/Files.h"
#include "platform/engine/PreferenceStore.h"
#include "tests/events/RankedFixture.h"

namespace Tidewell::Testing {
namespace {

class EventReward : public RankedFixture {
protected:
    std::string StoredEvent() { return app->Preferences().GetString(Events::LocalEventsRepository::GetKey(301)); }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(EventReward, UnknownBoosterNamesAreLoggedAndTheRestIsGranted) {
    // Rocket is no known booster. It costs one log line and is left out, while the two Jokers, the
    // Bomb and the 5 coins are still paid, so one bad name does not block the reward or its taken
    // mark.
    settings->RewardForQualification.Boosters = {"Joker", "Rocket", "Bomb", "Joker"};
    LoadEvents();
    Qualify();
    const int coins = player->HardCurrency();
    const int jokers = player->GetBoostersAmount(Game::BoosterType::Joker);
    const int bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
    const int savesBefore = saveCount;
    TakeReward();
    EXPECT_EQ(player->HardCurrency(), coins + 5);
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Joker), jokers + 2);
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb), bombs + 1);
    EXPECT_EQ(log.Count("Unknown booster Rocket in an event reward is left out"), 1);
    EXPECT_TRUE(tournament->QualificationRewardRecieved);
    EXPECT_TRUE(Has(StoredEvent(), R"("qualification_reward_recieved":true)")) << StoredEvent();
    EXPECT_EQ(saveCount, savesBefore + 1);

    // Taken: a second collect has nothing to pay.
    TakeReward();
    EXPECT_EQ(player->HardCurrency(), coins + 5);
}

TEST_F(EventReward, TheTakeAndTheGrantReachTheDiskInOneWrite) {
    LoadEvents();
    Qualify();
    app->GetRuntime().RunFrames(2);  // what the set-up changed is on disk
    const int coins = player->HardCurrency();
    const auto prefs = app->Preferences().File();
    const auto copy = data.Path() / "written.json";
    int writes = 0;
    // The hook runs just before a temporary file is renamed into place. Names that do not begin
    // with the preferences' file name belong to other files and are skipped. The content is copied
    // here because the temporary is gone after the rename.
    Engine::Files::SetBeforeRenameHook([&](const std::filesystem::path& temporary) {
        if (temporary.filename().string().rfind(prefs.filename().string(), 0) != 0) return;
        ++writes;
        std::filesystem::copy_file(temporary, copy, std::filesystem::copy_options::overwrite_existing);
    });
    TakeReward();
    app->GetRuntime().RunFrames(2);
    // The hook refers to local variables of this test, so it has to be removed before they go out
    // of scope.
    Engine::Files::SetBeforeRenameHook({});

    // One write carries both: a crash before it keeps neither (the reward can still be taken), after it both.
    EXPECT_EQ(writes, 1);
    // Reads the copied file, not the running application, so the checks see what reached the disk.
    Engine::PreferenceStore written(copy);
    EXPECT_TRUE(
        Has(written.GetString(Events::LocalEventsRepository::GetKey(301)), R"("qualification_reward_recieved":true)"));
    EXPECT_EQ(player->HardCurrency(), coins + 5);
    EXPECT_TRUE(
        Has(written.GetString("user_state"), R"("PromoHardCurrency":)" + std::to_string(player->PromoHardCurrency)))
        << written.GetString("user_state");
}

TEST_F(EventReward, NothingDueOrNoSuchEventDoesNothing) {
    LoadEvents();
    const int coins = player->HardCurrency();
    TakeReward();  // started but not qualified
    // Unlimited madness is not among the loaded events, and the null type below names no event at
    // all; the command has to let both pass without paying.
    lobby->Resolve<Events::TakeEventRewardSignal>()->Fire(&typeid(Events::UnlimitedMadnessEvent));
    lobby->Resolve<Events::TakeEventRewardSignal>()->Fire(nullptr);
    EXPECT_EQ(player->HardCurrency(), coins);
    EXPECT_FALSE(tournament->QualificationRewardRecieved);
}

TEST_F(EventReward, ARewardTakenAfterTheFinishEndsTheTournament) {
    LoadEvents();
    Qualify();
    // Qualifying happens first, while the clock is still early; the reward then stays open until
    // the end. Taking it finishes the tournament at once, and the manager's list is empty with no
    // extra call from the test.
    MoveClockTo(Jan10 + 5 * Day);  // its last second: still active
    TakeReward();
    EXPECT_TRUE(tournament->QualificationRewardRecieved);
    EXPECT_TRUE(tournament->WasFinished());
    EXPECT_TRUE(manager->GetAllActualEvents().empty());
}

TEST_F(EventReward, ASecondStartRequestDoesNothing) {
    LoadEvents();
    int started = 0;
    // The subscription is kept in a local variable so that it lasts through both requests.
    auto listening = lobby->Resolve<Events::RunnableEventStarted>()->Subscribe(
        [&](const std::shared_ptr<Events::IGameEvent>& event) {
            ++started;
            EXPECT_EQ(event.get(), tournament.get());
        });
    lobby->Resolve<Events::TryStartRunnableEventSignal>()->Fire(&typeid(TestTournament));
    // The event is already running, so this request must not announce it again: one start signal
    // for two requests.
    lobby->Resolve<Events::TryStartRunnableEventSignal>()->Fire(&typeid(TestTournament));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Has(StoredEvent(), R"("runned":true)"));
}

}  // namespace
}  // namespace Tidewell::Testing
