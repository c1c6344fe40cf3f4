#pragma once
// A road test in a real window: an Xvfb of the test's own, the program's window on it, and the X server's mouse
// and keys to play it with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/Vector2.h"
#include "tests/app/RoadFixture.h"
#include "tests/support/LeakCheckPause.h"
#include "tests/support/Shots.h"
#include "tests/support/XSession.h"

namespace Tidewell::Testing {

class WindowRoadFixture : public RoadFixture {
protected:
    // The window's picture, in the pixels the game draws and the screen points it reports.
    static constexpr Render::Vector2 Picture{720, 1280};

    void SetUp() override {
        std::string why;
        server = XvfbServer::Start(800, 1440, &why);
        ASSERT_TRUE(server) << why;
        server->UseForSdl();
        mouse = std::make_unique<XMouse>(server->Display(), "Tidewell");
    }
    void TearDown() override {
        road.reset();
        mouse.reset();
        server.reset();
    }
    // Offline, a new player's program in the window.
    void StartInTheWindow() { StartAsNewPlayer(Engine::Reachability::NotReachable, Render::RenderTarget::Window); }
    // Until the program's window is mapped on the display.
    bool WindowOnTheDisplay() {
        return road->RunUntil([this] { return mouse->WindowFound(); }, 5);
    }
    void Shot(const std::string& kind, const std::string& name) {
        EXPECT_TRUE(road->SaveFrame(ShotsFolder(kind) / (name + ".png"))) << name;
    }

    // The X, D-Bus and driver libraries SDL opens for a window keep allocations past their unloading that the
    // leak checker cannot place: it looks away for this program's life (the same game is checked for leaks off
    // screen in the other tests).
    LeakCheckPause pause;
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<XMouse> mouse;
};

}  // namespace Tidewell::Testing
