#pragma once
// The window scene with the battle's heads-up display placed under its canvas, below the window manager,
// as the game scene places it: the bottom bar with the upgrade panel, the speed, essence, information and
// progress plates over a level of 15 waves (stars at waves 3, 6 and 10), the level's windows and a player
// on a clock that stands still. Each plate's mediator has registered when SetUp returns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/Injectable.h"
#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tests/core/ProfileClock.h"
#include "tests/core/WindowSceneFixture.h"

namespace Tidewell::Testing {

class BattleHudFixture : public WindowSceneFixture {
protected:
    static constexpr const char* Down = "/UI/DownPanelView";
    static constexpr const char* Panel = "/UI/DownPanelView/UpgradePanel";
    static constexpr const char* Speed = "/UI/TimeScalePlateView";
    static constexpr const char* Essence = "/UI/EssentionBar";
    static constexpr const char* Info = "/UI/InfoPanelView";
    static constexpr const char* Progress = "/UI/ProgressPlateView";

    BattleHudFixture() {
        withPauseSignal = true;
        level->Id = 7;
        level->Data.WawesForOneStar = 3;
        level->Data.WawesForTwoStar = 6;
        level->Data.WawesForThreeStar = 10;
        level->Data.WawesCount = 15;
        game->LevelData = level;
        game->BattlePlayerStats.Health.Value = 10;
        game->CurrentHealth = 10;
    }

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        (void)scene;
        container.BindInstance(Inject::Unowned(*loader));
        container.BindInstance(game);
        container.BindInstance(player);
        container.DeclareSignal<Game::WaweStartedSignal>();
    }

    void SetUp() override {
        WindowSceneFixture::SetUp();
        Engine::Node& ui = *Find("/UI");
        std::size_t below = Find("/UI/WindowsManager")->SiblingIndex();
        for (const char* layout :
             {"Layouts/Game/InfoPanelView", "Layouts/Game/ProgressPlateView", "Layouts/Game/EssentionBar",
              "Layouts/Game/TimeScalePlateView", "Layouts/Game/DownPanelView"}) {
            UI::InstantiateOptions options;
            options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(Scene(), root); };
            UI::LayoutResult made = loader->Instantiate(layout, ui, options);
            ASSERT_TRUE(made) << made.Error();
            made.Root()->SetSiblingIndex(below++);
        }
        app->GetRuntime().RunFrames(2);
    }

    void FireWave(int number, float time = 20, float damage = 1.4065f, float health = 2.405f) {
        Scene().Resolve<Game::WaweStartedSignal>()->Fire(Game::WaweOptions{number, time, damage, health});
        app->GetRuntime().RunFrames(1);
    }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    bool Active(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        Engine::Node* node = Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? node->GetComponent<UI::Label>()->Text() : std::string();
    }
    float SliderValue(const std::string& path) { return Find(path)->GetComponent<UI::Slider>()->Value(); }

    // The rows of the tab shown, in order.
    std::vector<Engine::Node*> Rows() {
        std::vector<Engine::Node*> rows;
        for (Engine::Node* child : Find(std::string(Panel) + "/Rows")->Children())
            if (child->ActiveSelf()) rows.push_back(child);
        return rows;
    }
    std::string RowText(std::size_t row, const std::string& part) {
        return Rows().at(row)->Find(part)->GetComponent<UI::Label>()->Text();
    }
    // A press in the middle of a node, landing on whatever is on top there.
    void ClickNode(Engine::Node& node) {
        auto* rect = node.GetComponent<UI::RectTransform>();
        ASSERT_NE(rect, nullptr);
        app->Graphics().GetInput().InjectClick(rect->LocalToScreen(rect->Rect().Center()));
        app->GetRuntime().RunFrames(1);
    }
    void ClickRow(std::size_t row, const std::string& part) { ClickNode(*Rows().at(row)->Find(part)); }

    std::shared_ptr<Game::Level> level = std::make_shared<Game::Level>();
    std::shared_ptr<Game::Game> game = std::make_shared<Game::Game>();
    ApplicationSettings settings;
    ProfileClock clock;
    std::shared_ptr<Player> player = std::make_shared<Player>(settings, clock);
};

}  // namespace Tidewell::Testing
