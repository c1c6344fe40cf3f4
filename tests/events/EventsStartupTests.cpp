/*
 * Boots the whole application on a fresh temp folder with a null render target, runs ten frames
 * and checks that the events manager ends up loaded but empty, with one failed manifest load in
 * the log.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "events/Kinds/UnlimitedMadnessEvent.h"
#include "events/Manager/EventsManager.h"
#include "platform/engine/Log.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {
namespace {

// The shipped settings name no backend: the game starts the manager after the profile and runs without events.
TEST(EventsStartupTest, ShippedGameStartsTheManagerAndRunsOfflineWithoutEvents) {
    Engine::Log::SetConsole(false);
    std::mutex mutex;
    int unavailable = 0;
    // Attached before the application exists, so a failure logged during Start is counted too; the
    // lock keeps the count right if lines arrive from several threads.
    auto listener = Engine::Log::AddListener([&](Engine::LogLevel, const std::string& line) {
        std::lock_guard lock(mutex);
        if (line.find("Unable to load events manifest") != std::string::npos) ++unavailable;
    });
    TestKit::TempFolder data("events-app");
    auto app = MakeApplication(data.Path(), Render::RenderTarget::Null);
    UseBarePreloadingScene(*app);
    app->Start();
    app->GetRuntime().RunFrames(10);
    auto events = app->Project().GetContainer()->Resolve<Events::IEventsManager>();
    auto* manager = dynamic_cast<Events::EventsManager*>(events.get());
    // A failed cast has to end the test here, because the checks below dereference the manager.
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Loaded());
    EXPECT_TRUE(manager->GetAllEvents().empty());
    EXPECT_EQ(unavailable, 1);
    EXPECT_EQ(manager->GetEvent<Events::UnlimitedMadnessEvent>(), nullptr);
}

}  // namespace
}  // namespace Tidewell::Testing
