/*
 * Enter loads the lobby and then attaches the recorder, so it has to run before the helpers that
 * resolve from the lobby's container. Tests act through Click, Request or Pointer, advance frames,
 * and read the outcome from two sides: Active and Shown look at the nodes, while Current and State
 * read the lobby's shared objects.
 */
#pragma once
// The real lobby, entered as a returning player enters it, with the paths of its screen panel and frame,
// the pushed windows recorded, and the pointer driven by hand.
#include <memory>
#include <string>
#include <vector>

#include "core/Meta/MetaGame.h"
#include "core/Meta/SwitchMovePanelSignal.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Screens/DownButtonsView.h"
#include "lobby/Screens/MovesPanelView.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/render/Input.h"
#include "platform/ui/EventSystem.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {

class ScreenPanelFixture : public LobbyFixture {
protected:
    static constexpr const char* Panel = "/UI/MovesPanelView";
    static constexpr const char* Hub = "/UI/MovesPanelView/Hub";
    static constexpr const char* RegionMap = "/UI/MovesPanelView/RegionMap";
    static constexpr const char* WorldMap = "/UI/MovesPanelView/WorldMap";
    static constexpr const char* Fog = "/UI/MovesPanelView/Fog";
    static constexpr const char* Pin = "/UI/MovesPanelView/RegionMap/ReturnPinView/Pin";
    static constexpr const char* Buttons = "/UI/DownButtonsView";

    void Enter() {
        Start();
        // A failed assertion leaves only Enter, with the recorder not yet attached.
        ASSERT_TRUE(Loaded("Lobby"));
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushes.push_back({type, options});
            },
            100));
    }
    void TearDown() override {
        // The handler captures this fixture, so it is disconnected before the base class takes the
        // application down.
        _records.Clear();
        LobbyFixture::TearDown();
    }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    bool Active(const std::string& path) {
        Engine::Node* node = Find(path);
        // A path that does not exist reads as inactive, just like a hidden node, so an expected
        // false does not prove that the node is there.
        return node != nullptr && node->ActiveInHierarchy();
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        // One frame runs after the click, so its effects can be checked at once; timed tests start
        // their count after that frame.
        app->GetRuntime().RunFrames(1);
    }
    void Frames(int count) { app->GetRuntime().RunFrames(count); }
    void Request(Meta::MovePanelScreen screen, bool fast = false) {
        // Fires the signal directly, passing by the bottom buttons and their checks.
        Lobby().Resolve<Meta::SwitchMovePanelSignal>()->Fire(screen, fast);
    }
    Meta::MovePanelScreen Current() { return Lobby().Resolve<Meta::MetaGame>()->CurrentScreen; }
    ViewState& State() { return *Lobby().Resolve<ViewState>(); }
    // Assumes the panel node exists, so the lobby must be loaded; BottomButtons has the same
    // precondition.
    Meta::MovesPanelView& PanelView() { return *Find(Panel)->GetComponent<Meta::MovesPanelView>(); }
    Meta::DownButtonsView& BottomButtons() { return *Find(Buttons)->GetComponent<Meta::DownButtonsView>(); }
    Render::Input& Pointer() { return app->Events().GetInput(); }
    // The screens shown, in panel order: the hub, the region map, the world map.
    std::vector<bool> Shown() { return {Active(Hub), Active(RegionMap), Active(WorldMap)}; }

    struct Push {
        WindowTypeKey type;
        std::shared_ptr<WindowOptions> options;
    };
    // Holds pushes in the order they were made, counted from the end of Enter; windows pushed
    // while the lobby was loading are not included.
    std::vector<Push> pushes;

private:
    Engine::ConnectionSet _records;
};

}  // namespace Tidewell::Testing
