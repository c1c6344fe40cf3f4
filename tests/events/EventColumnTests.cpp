// Every event kind with a button running at once, with the newcomer offer: the lobby's right column gives
// each its own slot, in the column's order, and none is left over another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/Time/IRealTime.h"
#include "events/IEventsManager.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "tests/events/EventsFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

// The windows all contain the test's clock, an hour past Jan10, and the race's level range of 1 to
// 60 contains the player's level 9. Moving the clock or the level can therefore drop a kind and
// leave its slot empty.
constexpr const char* AllKinds = R"({"Events": [
  {"Id": 401, "Type": "star_tournament", "StartTime": "2027-01-10T00:00:00Z",
   "ProcessingTime": "2027-01-12T00:00:00Z", "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"},
  {"Id": 501, "Type": "score_tournament", "StartTime": "2027-01-10T00:00:00Z",
   "ProcessingTime": "2027-01-12T00:00:00Z", "RewardingTime": "2027-01-13T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"},
  {"Id": 502, "Type": "race", "MinLevel": 1, "MaxLevel": 60,
   "StartTime": "2027-01-10T00:00:00Z", "FinishTime": "2027-01-12T00:00:00Z"},
  {"Id": 77, "Type": "moneybox", "StartTime": "2000-01-01T00:00:00Z", "FinishTime": "2038-01-01T00:00:00Z"},
  {"Id": 601, "Type": "sale_chain", "StartTime": "2027-01-10T00:00:00Z", "FinishTime": "2027-01-15T00:00:00Z"},
  {"Id": 701, "Type": "first_time", "StartTime": "2000-01-01T00:00:00Z", "FinishTime": "2038-01-01T00:00:00Z"}]})";
constexpr const char* Column = "/UI/RightStackButtonsView";
// Listed in the order the column should show them, six event buttons and then the offer. The test
// relies on the first and last entries, so a new kind belongs before the offer.
const std::vector<std::string> Kinds = {
    "StarTournamentButtonView", "ScoreTournamentButtonView", "RaceButtonView", "PiggyBankButtonView",
    "SaleChainEventButtonView", "LuckyCameraButtonView",     "OfferButtonView"};

class EventColumn : public LobbyFixture {
protected:
    // The target is chosen in the constructor because the application is started later, from
    // Enter. Screenshots need a target that draws.
    EventColumn() {
        if (std::getenv("TIDEWELL_LOBBY_PNGS") != nullptr) target = Render::RenderTarget::Offscreen;
    }
    // From level 9 a non-payer also gets the shipped newcomer offer.
    void Enter() {
        // Written before Start, so the manifest is already in the cache when the application comes
        // up and no backend has to answer.
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, AllKinds));
        Start([](Inject::Container& project) {
            Player& p = *project.Resolve<Player>();
            p.Level = 9;
            // Clears what the player state may hold about offers, so that the newcomer offer is
            // not held back by an earlier one.
            p.ShowingOffers.clear();
            p.Offer = 0;
            p.OfferEndTime = 0;
            project.Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            project.Resolve<IRealTime>()->SetNetworkTime(Jan10 + 3600);
        });
        ASSERT_TRUE(Loaded("Lobby"));
        // Built at start-up on the device's clock, the events start at the first check on the server's.
        Project().Resolve<Events::IEventsManager>()->ActualizeEvents();
        app->GetRuntime().RunFor(1.0);
    }
    // The slot each button sits in ("" while it is not placed).
    std::string SlotOf(const std::string& button) {
        // Seven slots, numbered 0 to 6, one for each entry of Kinds. A button found under an
        // inactive slot does not count as placed, since the player could not see it.
        for (int slot = 0; slot < 7; ++slot) {
            Engine::Node* node =
                app->GetRuntime().Scenes().Find(std::string(Column) + "/Slot" + std::to_string(slot) + "/" + button);
            if (node != nullptr && node->Parent()->ActiveSelf()) return "Slot" + std::to_string(slot);
        }
        return "";
    }
};

TEST_F(EventColumn, EveryRunningKindAndTheOfferGetTheirOwnSlotInTheColumnsOrder) {
    Enter();
    std::vector<std::string> slots;
    for (const std::string& kind : Kinds) {
        slots.push_back(SlotOf(kind));
        EXPECT_NE(slots.back(), "") << kind << " is not placed";
    }
    // The set drops duplicates, so seven distinct names are needed to match the size of Kinds. Two
    // buttons that were not placed would also collapse into one empty name and fail here.
    EXPECT_EQ(std::set<std::string>(slots.begin(), slots.end()).size(), Kinds.size()) << "two buttons share a slot";
    EXPECT_EQ(slots.front(), "Slot0");
    EXPECT_EQ(slots.back(), "Slot6") << "the offer comes last";
    if (const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS"); kept != nullptr && *kept != '\0') {
        fs::create_directories(kept);
        // One more frame is run before the picture is taken. An unset or empty variable skips the
        // picture and leaves the checks above as the whole test.
        app->GetRuntime().RunFrames(1);
        EXPECT_TRUE(app->SaveScreenshot(fs::path(kept) / "lobby-event-column.png"));
    }
}

}  // namespace
}  // namespace Tidewell::Testing
