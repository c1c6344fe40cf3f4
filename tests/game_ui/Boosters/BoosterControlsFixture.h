#pragma once
// The game scene's booster controls from their layout on a board level of a 3 × 3 board, in the window scene
// of the level's windows, with the game scene's booster rows bound: the buttons, the garage bar, the hint
// overlay, the backdrop and the cursor. The player's unlock levels are the shipped ones (Joker 7, Bomb 10,
// Police 13); the player is on level 11, so the Police is locked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/GameSignals.h"
#include "commerce/Fly/FlyRewardsInstaller.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "game_ui/Boosters/BoosterButtonView.h"
#include "level/Scene/BoosterRows.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutLoader.h"
#include "tests/game_ui/LevelWindowsFixture.h"

namespace Tidewell::Testing {

class BoosterControlsFixture : public LevelWindowsFixture {
protected:
    static constexpr const char* Controls = "/UI/BoosterControls";
    static constexpr const char* Buttons = "/UI/BoosterControls/Buttons";
    static constexpr const char* Hint = "/UI/BoosterControls/Hint";

    BoosterControlsFixture() {
        game->Field->Resize({3, 3}, nullptr);
        game->Started = true;
        game->Opened = true;
        game->Moves = 20;
        game->LevelType = Game::LevelType::MainChain;
    }

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        LevelWindowsFixture::InstallScene(container, scene);
        container.DeclareSignal<Game::GameFinishingSignal>();
        container.DeclareSignal<Game::MovesUpdateSignal>();
        container.DeclareSignal<Game::UpdateNextMoveSignal>();
        container.DeclareSignal<Game::ToggleSlotSignal>();
        container.DeclareSignal<Game::BoosterApplySignal>();
        Game::BindBoosterRows(container);
        Purchasing::FlyRewardsInstaller::InstallBindings(container, scene, *loader, "UI", "UI", "UI");
    }

    void SetUp() override {
        LevelWindowsFixture::SetUp();
        settings.BoosterAccessLevels =
            app->Project().GetContainer()->Resolve<ApplicationSettings>()->BoosterAccessLevels;
        player->Level = 11;
        Inject::Container& scene = Scene();
        _seen.Add(scene.Resolve<Game::DeactivateBoosterSignal>()->Subscribe([this] { ++disarmRequests; }));
        _seen.Add(
            scene.Resolve<Game::BoosterDeactivationSignal>()->Subscribe([this](Game::BoosterType) { ++disarms; }));
        _seen.Add(scene.Resolve<Game::ToggleSlotSignal>()->Subscribe(
            [this](Render::Vector2Int cell, Game::SlotInteractionType type) {
                toggles.push_back({cell, type});
            }));
    }
    void TearDown() override {
        _seen.Clear();
        LevelWindowsFixture::TearDown();
    }

    // The controls under the interface canvas, injected by the scene, started.
    void PlaceControls() {
        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(Scene(), root); };
        UI::LayoutResult made = loader->Instantiate("Layouts/Game/BoosterControls", *Find("/UI"), options);
        ASSERT_TRUE(made) << made.Error();
        // Beneath the window manager, as in the game scene.
        made.Root()->SetSiblingIndex(1);
        // The controls' backdrop lies under the world, below every interface graphic: the window scene's own
        // floor must not take its taps.
        if (auto* floor = Find("/UI/Background"); floor != nullptr && floor->GetComponent<UI::Image>() != nullptr)
            floor->GetComponent<UI::Image>()->SetRaycastTarget(false);
        app->GetRuntime().RunFrames(2);
    }
    Game::BoosterButtonView& Button(const std::string& name) {
        return *Find(std::string(Buttons) + "/" + name)->GetComponent<Game::BoosterButtonView>();
    }
    std::string ButtonPath(const std::string& name) {
        Engine::Node* node = Find(std::string(Buttons) + "/" + name);
        if (node == nullptr) node = Find(std::string(Hint) + "/Container/ButtonContainer/" + name);
        return node == nullptr ? std::string() : node->Path();
    }
    void Frames(int count) { app->GetRuntime().RunFrames(count); }
    void Run(double seconds) { app->GetRuntime().RunFor(seconds); }

    struct Toggle {
        Render::Vector2Int cell;
        Game::SlotInteractionType type;
    };
    int disarmRequests = 0;
    int disarms = 0;
    std::vector<Toggle> toggles;

private:
    Engine::ConnectionSet _seen;
};

}  // namespace Tidewell::Testing
