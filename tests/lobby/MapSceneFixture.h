#pragma once
// The lobby's region map in a window scene: the map layout placed under "UI" below the window manager,
// the map model from "Config/MetaGame", the lobby's signals, the reward window among the windows, and
// the player's chain "maptest" with a manifest in the data folder. Tests set the player (and, through a
// subclass's constructor, the lobby options) and then open the map. Pushed windows and fired signals are
// recorded.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/GameSignals.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Meta/MetaGame.h"
#include "core/Player/Player.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProfileSignals.h"
#include "lobby/LobbySignals.h"
#include "lobby/Map/LevelView.h"
#include "lobby/Map/LocationsScroll.h"
#include "lobby/Map/LocationsScrollCell.h"
#include "lobby/Map/LocationsScrollMediator.h"
#include "platform/engine/Time.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/commerce/RewardSceneFixture.h"

namespace Tidewell::Testing {

class MapScene : public RewardScene {
protected:
    static constexpr const char* Map = "/UI/LocationsScroll";
    static constexpr const char* Cells = "/UI/LocationsScroll/Viewport/Content";

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        RewardScene::InstallScene(container, scene);
        container.BindInstance(std::make_shared<Meta::MetaGame>(*container.Resolve<Meta::MetaGameSettings>()));
        if (options) container.BindInstance(options);
        if (levels) container.BindInstanceAs<Game::ILevelDataManager>(levels);
        container.DeclareSignal<Game::PrefetchLevelDataSignal>();
        container.DeclareSignal<Meta::ScrollToCurrentLevel>();
        container.DeclareSignal<Meta::CurrentLevelVisibleSignal>();
        container.DeclareSignal<Meta::CurrentLevelInvisibleSignal>();
        container.DeclareSignal<Meta::TakeLocationRewardSignal>();
        container.DeclareSignal<UpdateUserProfileSignal>();
    }

    void SetUp() override {
        RewardScene::SetUp();
        player = Scene().Resolve<Player>();
        player->CustomChain = "maptest";
        WriteManifest(90);
        _connections.Add(Scene().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, std::shared_ptr<WindowOptions> pushed) {
                pushes.push_back({type, pushed});
            }));
        _connections.Add(Scene().Resolve<Meta::TakeLocationRewardSignal>()->Subscribe(
            [this](std::shared_ptr<const Meta::LocationUnlockReward> reward, int id) {
                takes.push_back({reward, id});
            }));
        _connections.Add(Scene().Resolve<Game::PrefetchLevelDataSignal>()->Subscribe(
            [this](const Game::PrefetchOptions& fetch) { fetches.push_back(fetch.Id); }));
        _connections.Add(Scene().Resolve<Meta::CurrentLevelVisibleSignal>()->Subscribe([this] { seen.push_back(0); }));
        _connections.Add(Scene().Resolve<Meta::CurrentLevelInvisibleSignal>()->Subscribe(
            [this](bool behind) { seen.push_back(behind ? 1 : -1); }));
    }

    void WriteManifest(int maxLevel) {
        const auto folder = data.Path() / "Levels" / "maptest";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "manifest.json") << "{\"time\": 1, \"max_level\": " << maxLevel << "}";
    }

    // Places the map and runs until it is built (the manifest read ends on a later frame).
    void OpenMap() {
        Engine::Node& ui = UiRoot();
        UI::InstantiateOptions place;
        place.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(Scene(), root); };
        UI::LayoutResult made = loader->Instantiate("Layouts/Lobby/LocationsScroll", ui, place);
        ASSERT_TRUE(made) << made.Error();
        made.Root()->SetSiblingIndex(Find("/UI/WindowsManager")->SiblingIndex());
        for (int frame = 0; frame < 30 && Mediator().MaxLevel() == 0; ++frame) app->GetRuntime().RunFrames(1);
        builtAt = Engine::Time::TimeSinceStart();
    }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    Meta::LocationsScroll& Scroll() { return *Find(Map)->GetComponent<Meta::LocationsScroll>(); }
    Meta::LocationsScrollMediator& Mediator() { return *Find(Map)->GetComponent<Meta::LocationsScrollMediator>(); }
    UI::ScrollRect& ScrollArea() { return *Find(Map)->GetComponent<UI::ScrollRect>(); }
    // The chip of `level` in the built cell of location `location` (its name: its id, or "Final").
    Meta::LevelView* Chip(const std::string& location, int level) {
        Engine::Node* node = Find(std::string(Cells) + "/Location" + location + "/Level" + std::to_string(level));
        return node != nullptr ? node->GetComponent<Meta::LevelView>() : nullptr;
    }
    std::string ChipPath(const std::string& location, int level) {
        return std::string(Cells) + "/Location" + location + "/Level" + std::to_string(level);
    }
    float LabelAlpha(Meta::LevelView& chip) {
        return chip.GetNode().Find("Number/Label")->GetComponent<UI::Label>()->Alpha();
    }
    // Moves the map to a normalised height and reports it as the scroll view would.
    void ScrollTo(float position) {
        ScrollArea().SetVerticalNormalizedPosition(position);
        ScrollArea().OnValueChanged().Invoke(ScrollArea().NormalizedPosition());
    }
    template <class T>
    int PushCount() {
        int count = 0;
        for (const auto& push : pushes) count += push.type == WindowType<T>() ? 1 : 0;
        return count;
    }
    std::shared_ptr<Purchasing::RewardWindowOptions> RewardPush() {
        for (const auto& push : pushes)
            if (push.type == WindowType<Purchasing::RewardWindow>())
                return std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(push.options);
        return nullptr;
    }

    struct Push {
        WindowTypeKey type;
        std::shared_ptr<WindowOptions> options;
    };
    struct Take {
        std::shared_ptr<const Meta::LocationUnlockReward> reward;
        int id;
    };

    std::shared_ptr<LobbySceneOptions> options;
    std::shared_ptr<Game::ILevelDataManager> levels;
    std::shared_ptr<Player> player;
    std::vector<Push> pushes;
    std::vector<Take> takes;
    std::vector<int> fetches;
    std::vector<int> seen;  // 0 visible; invisible: 1 the level above the view, -1 below it
    double builtAt = 0;

private:
    Engine::ConnectionSet _connections;
};

// The lobby entered after a won level that raised the player's level.
class WonMapScene : public MapScene {
protected:
    WonMapScene() {
        options = std::make_shared<LobbySceneOptions>();
        options->Win = true;
        options->LevelUp = true;
    }
};

}  // namespace Tidewell::Testing
