// The piggy bank in the real program: the game's own events manager builds it from its manifest, real levels
// fill it, the lobby's button and window show it, and the real purchase path empties it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/GameSignals.h"
#include "commerce/StoreSignals.h"
#include "core/Localization/T.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/GradualCounterLabel.h"
#include "core/Windows/WindowSignals.h"
#include "events/IEventsManager.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/PiggyBankEvent.h"
#include "events/Views/PiggyBank/PiggyBankButtonView.h"
#include "events/Views/PiggyBank/PiggyBankEventWindow.h"
#include "events/Views/PiggyBank/PiggyBankInfoWindow.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* Manifest = R"({"Events": [{"Id": 77, "Type": "moneybox",
    "StartTime": "2000-01-01T00:00:00Z", "FinishTime": "2038-01-01T00:00:00Z"}]})";
constexpr const char* Buttons = "/UI/RightStackButtonsView";
constexpr const char* Window = "/UI/WindowsManager/PiggyBankEventWindow";

class PiggyBankLobby : public LobbyFixture {
protected:
    void Enter() {
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, Manifest));
        Start([](Inject::Container& project) {
            Player& p = *project.Resolve<Player>();
            p.Level = 8;
            p.ShowingOffers.clear();
            p.Offer = 0;
            p.OfferEndTime = 0;
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        bank = manager->GetEvent<Events::PiggyBankEvent>();
        ASSERT_NE(bank, nullptr);
        Run(0.5);
    }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // The button, wherever the column placed it.
    Engine::Node* ButtonNode() {
        for (const char* slot : {"Slot0", "Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6", "Buttons"})
            if (Engine::Node* node = Find(std::string(Buttons) + "/" + slot + "/PiggyBankButtonView")) return node;
        return nullptr;
    }
    std::string ButtonValue() { return ButtonNode()->Find("Button/Value")->GetComponent<UI::Label>()->Text(); }
    std::string Text(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr ? node->GetComponent<UI::Label>()->Text() : "<none>";
    }
    // Plays the player's current level and wins it with every wave started; comes back to the lobby with the
    // options a won level gives.
    void WinALevel() {
        Lobby().Resolve<Game::SwitchToGameSignal>()->Fire(*OptionsFor(MakeLevel(player->Level)));
        app->GetRuntime().RunFor(2.5);
        ASSERT_TRUE(Loaded("Game"));
        auto& game = ContainerOf(*app, "Game");
        game.Resolve<Game::Game>()->CurrentWaweNumber = 3;
        game.Resolve<Game::CompleteLevelSignal>()->Fire();
        app->GetRuntime().RunFrames(2);
        // The win pauses the level under its window; the player leaves through it.
        Engine::Time::SetTimeScale(1);
        LobbySceneOptions options;
        options.Win = true;
        options.LevelUp = true;
        const int shown = appearances;
        game.Resolve<Game::SwitchToLobbySignal>()->Fire(options);
        for (int i = 0; i < 2000 && !(Loaded("Lobby") && !Loaded("Game") && appearances > shown); ++i)
            app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Loaded("Lobby"));
        app->GetRuntime().RunFrames(1);
    }
    // Clicks the button once the lobby's animations after a level have played out.
    void OpenWindow() {
        for (int i = 0; i < 1000 && Lobby().Resolve<ViewState>()->AnimatedNow(); ++i) app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(app->Events().Click(ButtonPath() + "/Button"));
        Run(0.6);
        ASSERT_NE(Find(Window), nullptr);
    }
    std::string ButtonPath() { return ButtonNode()->Path(); }
    std::string Stored() { return app->Preferences().GetString(Events::LocalEventsRepository::GetKey(77)); }
    // TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it, they go to the run's folder.
    void Picture(const std::string& name) {
        if (target != Render::RenderTarget::Offscreen) return;
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        app->GetRuntime().RunFrames(1);
        EXPECT_TRUE(app->SaveScreenshot(folder / (name + ".png"))) << name;
    }

    Events::IEventsManager* manager = nullptr;
    Events::PiggyBankEvent* bank = nullptr;
};

TEST_F(PiggyBankLobby, FillsFromWonLevelsShowsFullIsBoughtOnceAndEmpties) {
    Enter();
    const auto& settings = bank->Settings();
    ASSERT_GT(settings.CurrencyRewardPerLevelMultiplier, 0);
    ASSERT_NE(ButtonNode(), nullptr);
    EXPECT_TRUE(ButtonNode()->Find("Button")->ActiveInHierarchy());
    EXPECT_EQ(ButtonValue(), "0");
    const Render::Color startColor = ButtonNode()->Find("Button/Value")->GetComponent<UI::Label>()->GetColor();

    // The first window opening starts the event for the player, and stores it.
    OpenWindow();
    EXPECT_TRUE(bank->Runned());
    EXPECT_EQ(Stored(), R"({"was_started":true,"was_finished":false,"runned":true,"loss_counter":0})");
    EXPECT_EQ(Text(std::string(Window) + "/BuyButton/Price"), "Continue");
    EXPECT_FLOAT_EQ(Find(std::string(Window) + "/Content/Bar")->GetComponent<UI::Slider>()->Value(), 0.0f);
    ASSERT_TRUE(app->Events().Click(std::string(Window) + "/BuyButton"));
    Run(0.6);
    EXPECT_EQ(Find(Window), nullptr) << "below the minimum the button only closes the window";

    // A won level puts its coins, times the factor, in the box; the button counts up from the amount before.
    const int coinsBefore = player->HardCurrency();
    WinALevel();
    const int earned = player->HardCurrency() - coinsBefore;
    ASSERT_GT(earned, 0);
    bank = manager->GetEvent<Events::PiggyBankEvent>();
    const int saved = earned * settings.CurrencyRewardPerLevelMultiplier;
    EXPECT_EQ(player->MoneyBoxHardCurrency, saved);
    EXPECT_EQ(bank->LastReward, saved);
    EXPECT_EQ(ButtonValue(), "0") << "the charging starts from the box before the level";
    EXPECT_TRUE(Lobby().Resolve<ViewState>()->AnimatedNow());
    Run(3.5);
    EXPECT_EQ(ButtonValue(), std::to_string(saved));
    EXPECT_FALSE(Lobby().Resolve<ViewState>()->AnimatedNow());

    // Saved up to just below the capacity over many levels: the next win caps the box and the button reads Full.
    player->MoneyBoxHardCurrency = settings.MaxHardCurrencyForReward - 1;
    WinALevel();
    bank = manager->GetEvent<Events::PiggyBankEvent>();
    EXPECT_EQ(player->MoneyBoxHardCurrency, settings.MaxHardCurrencyForReward);
    EXPECT_EQ(bank->LastReward, 1);
    EXPECT_TRUE(bank->IsFull());
    Run(3.5);
    EXPECT_EQ(ButtonValue(), Localization::T::GetString("Full"));
    EXPECT_EQ(ButtonNode()->Find("Button/Value")->GetComponent<UI::Label>()->GetColor(), (Render::Color{1, 0, 0, 1}));

    // A full box plays the full animation and stays at the capacity.
    WinALevel();
    bank = manager->GetEvent<Events::PiggyBankEvent>();
    EXPECT_EQ(player->MoneyBoxHardCurrency, settings.MaxHardCurrencyForReward);
    EXPECT_EQ(bank->LastReward, 0);
    EXPECT_GT(bank->Reward, 0);
    Run(2.0);
    EXPECT_EQ(ButtonValue(), Localization::T::GetString("Full"));

    OpenWindow();
    EXPECT_EQ(Text(std::string(Window) + "/Content/Info"),
              Localization::T::GetString("The Money Box is full!\nNow you can buy it\nat the best price!"));
    EXPECT_FALSE(Find(std::string(Window) + "/Content/Bar/MaxMarker/MaxLabel")->ActiveSelf());
    EXPECT_TRUE(Find(std::string(Window) + "/Content/Bar/MaxMarker/MaxConfirmed")->ActiveSelf());
    EXPECT_NE(Text(std::string(Window) + "/BuyButton/Price"), "Continue");

    // The help explains the rule over the window.
    ASSERT_TRUE(app->Events().Click("/UI/WindowsManager/PiggyBankEventWindow/HelpButton"));
    Run(1);
    ASSERT_NE(Find("/UI/WindowsManager/PiggyBankInfoWindow"), nullptr);
    EXPECT_EQ(Text("/UI/WindowsManager/PiggyBankInfoWindow/Content/Level/Reward"),
              "x" + std::to_string(settings.CurrencyRewardPerLevelMultiplier));
    ASSERT_TRUE(app->Events().Click("/UI/WindowsManager/PiggyBankInfoWindow"));
    Run(1);
    // A tap closed it; the window under it is back.
    Engine::Node* info = Find("/UI/WindowsManager/PiggyBankInfoWindow");
    EXPECT_TRUE(info == nullptr || !info->ActiveInHierarchy());
    ASSERT_NE(Find(Window), nullptr);
    EXPECT_TRUE(Find(Window)->ActiveInHierarchy());

    // Bought: the box goes into the coins once, empties, its losses reset, and the button steps down to 0.
    bank->LossCounter = 2;
    const int coins = player->HardCurrency();
    ASSERT_TRUE(app->Events().Click(std::string(Window) + "/BuyButton"));
    Run(1.5);
    EXPECT_EQ(Find(Window), nullptr);
    EXPECT_EQ(player->HardCurrency(), coins + settings.MaxHardCurrencyForReward);
    EXPECT_EQ(player->MoneyBoxHardCurrency, 0);
    EXPECT_EQ(bank->LossCounter, 0);
    EXPECT_TRUE(bank->Runned());
    EXPECT_EQ(Stored(), R"({"was_started":true,"was_finished":false,"runned":true,"loss_counter":0})");
    EXPECT_EQ(ButtonValue(), "0");
    EXPECT_EQ(ButtonNode()->Find("Button/Value")->GetComponent<UI::Label>()->GetColor(), startColor);

    // A second buy of the emptied box is refused: nothing paid, nothing granted.
    Lobby().Resolve<Purchasing::BuyPiggyBankSignal>()->Fire();
    Run(1.0);
    EXPECT_EQ(player->HardCurrency(), coins + settings.MaxHardCurrencyForReward);
}

TEST_F(PiggyBankLobby, TheWindowBetweenTheThresholdsAndALossCountedOnceStarted) {
    Enter();
    const auto& settings = bank->Settings();
    player->MoneyBoxHardCurrency = settings.MinHardCurrencyForReward + 1;
    OpenWindow();
    EXPECT_EQ(Text(std::string(Window) + "/Content/Coins"),
              "<sprite name=coin> " + std::to_string(settings.MinHardCurrencyForReward + 1));
    EXPECT_TRUE(Find(std::string(Window) + "/Content/Bar/MinMarker/MinConfirmed")->ActiveSelf());
    EXPECT_FALSE(Find(std::string(Window) + "/Content/Bar/MinMarker/MinLabel")->ActiveSelf());
    EXPECT_TRUE(Find(std::string(Window) + "/Content/Bar/MaxMarker/MaxLabel")->ActiveSelf());
    const float marker =
        Find(std::string(Window) + "/Content/Bar/MinMarker")->GetComponent<UI::RectTransform>()->AnchoredPosition().x;
    EXPECT_NEAR(marker,
                (1 - static_cast<float>(settings.MinHardCurrencyForReward) /
                         static_cast<float>(settings.MaxHardCurrencyForReward)) *
                    -380,
                0.01);
}

class PiggyBankPictures : public PiggyBankLobby {
protected:
    PiggyBankPictures() { target = Render::RenderTarget::Offscreen; }
};

TEST_F(PiggyBankPictures, TheButtonAndTheWindowEmptyFillingAndFull) {
    Enter();
    Picture("lobby-piggy-button");
    const auto& settings = bank->Settings();
    WinALevel();
    Run(0.6);
    Picture("lobby-piggy-button-charging");
    Run(3.0);
    Picture("lobby-piggy-button-filling");
    player->MoneyBoxHardCurrency = settings.MaxHardCurrencyForReward - 1;
    WinALevel();
    Run(3.5);
    Picture("lobby-piggy-button-full");
    bank = manager->GetEvent<Events::PiggyBankEvent>();
    for (const auto& [name, amount] : std::vector<std::pair<std::string, int>>{
             {"piggy-window-empty", 0},
             {"piggy-window-filling", (settings.MinHardCurrencyForReward + settings.MaxHardCurrencyForReward) / 2},
             {"piggy-window-full", settings.MaxHardCurrencyForReward}}) {
        player->MoneyBoxHardCurrency = amount;
        OpenWindow();
        Picture(name);
        if (amount == settings.MaxHardCurrencyForReward) {
            ASSERT_TRUE(app->Events().Click(std::string(Window) + "/HelpButton"));
            Run(1.5);
            Picture("piggy-info-window");
            ASSERT_TRUE(app->Events().Click("/UI/WindowsManager/PiggyBankInfoWindow"));
            Run(0.6);
        }
        ASSERT_TRUE(app->Events().Click(std::string(Window) + "/CloseButton"));
        Run(0.6);
        ASSERT_EQ(Find(Window), nullptr);
    }
}

}  // namespace
}  // namespace Tidewell::Testing
