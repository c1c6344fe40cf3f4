#pragma once
// A road test: the whole program from a fresh data folder in its own temporary folder, each step's frame
// written there as PNG and read back for a look at its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/Signals/ProjectSignals.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/render/Image.h"
#include "tests/app/Road.h"
#include "tests/support/TempFolder.h"
#include "tutorials/Game/FirstTutorialController.h"
#include "tutorials/Game/GameTutorialController.h"
#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

namespace Tidewell::Testing {

class RoadFixture : public ::testing::Test {
protected:
    // Generous bounds in virtual time; the level itself takes a few minutes of it.
    static constexpr double SceneSeconds = 30;
    static constexpr double LevelSeconds = 1200;

    RoadFixture() { Engine::Log::SetConsole(false); }
    ~RoadFixture() override {
        _pastTutorials.Disconnect();
        road.reset();
        Engine::Log::SetConsole(true);
    }

    // From a fresh data folder to the first scene a new player gets; `network` forces the device's reachability
    // from before the start.
    void StartAsNewPlayer(std::optional<Engine::Reachability> network = std::nullopt,
                          Render::RenderTarget target = Render::RenderTarget::Offscreen) {
        _pastTutorials.Disconnect();
        road = std::make_unique<Road>(root / "data", TIDEWELL_ASSETS_DIR, target);
        if (network) road->App().GetDevice().ForceReachability(*network);
        ASSERT_TRUE(road->Start());
        // These roads are a player's who has seen the battle tutorials (marked before level 1 can appear).
        MarkCompleted(Tutorials::FirstTutorialController::Name);
        MarkCompleted(Tutorials::GameTutorialController::Name);
        // The road is the lobby's as a player past its tutorials sees it (tests/tutorials walks them): done
        // before the lobby's tutorial runner looks, at its lower priority.
        _pastTutorials = road->Project().Resolve<SceneAppearSignal>()->Subscribe([this] {
            auto& done = road->Profile().CompletedTutorials;
            for (const auto& candidate : Tutorials::LobbyTutorialViewMediator::Candidates())
                if (!candidate.Name.empty() && std::find(done.begin(), done.end(), candidate.Name) == done.end())
                    done.push_back(candidate.Name);
        });
    }
    // The program again on the same data folder, as after a restart.
    void Restart(std::optional<Engine::Reachability> network = std::nullopt) {
        road.reset();
        StartAsNewPlayer(network);
    }

    void MarkCompleted(const std::string& tutorial) {
        auto& completed = road->Profile().CompletedTutorials;
        if (std::find(completed.begin(), completed.end(), tutorial) == completed.end()) completed.push_back(tutorial);
    }

    // The frame now, written as "<step>.png" in the test's folder and read back.
    Render::Image SaveStep(const std::string& step) {
        const std::filesystem::path file = root / (step + ".png");
        EXPECT_TRUE(road->SaveFrame(file)) << step;
        // TIDEWELL_ROAD_PNGS=<folder> keeps a copy of every step's frame for a look after the run.
        if (const char* keep = std::getenv("TIDEWELL_ROAD_PNGS"); keep && *keep) {
            const std::filesystem::path folder =
                std::filesystem::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            std::filesystem::copy_file(file, folder / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing, error);
        }
        auto image = Render::Image::Load(file);
        EXPECT_TRUE(image) << file;
        return image ? std::move(image.Value()) : Render::Image();
    }

    // The element's centre on screen, in pixels of the saved frame.
    std::pair<int, int> PixelOf(const std::string& path) {
        const std::optional<Render::Vector2> point = road->PointOf(path);
        EXPECT_TRUE(point) << path;
        return point ? std::pair{static_cast<int>(point->x), static_cast<int>(point->y)} : std::pair{0, 0};
    }
    static int Brightness(Render::Color32 c) { return c.r + c.g + c.b; }
    static int Distance(Render::Color32 a, Render::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    TestKit::TempFolder root{"road"};
    std::unique_ptr<Road> road;

private:
    Engine::Connection _pastTutorials;
};

}  // namespace Tidewell::Testing
