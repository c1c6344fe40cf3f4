#pragma once
// The whole application on virtual time started as a returning player starts it: the preloading scene hands
// over to the real "Lobby". A hook sees the project container before the lobby's is made. Counts the
// scene appearances and the profile saves. Frames are drawn only when a test sets an off-screen target. The
// lobby's tutorials are recorded as done unless a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/Localization/LocalizationService.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Startup/Application.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/Container.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"
#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

namespace Tidewell::Testing {

class LobbyFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }
    void TearDown() override {
        Stop();
        Engine::Log::SetConsole(true);
    }

    // Ends the run; a case of a table starts the next.
    void Stop() {
        appear.Disconnect();
        saves.Disconnect();
        app.reset();
        Localization::LocalizationService::ResetState();  // the lookup is static
    }

    void Start(std::function<void(Inject::Container& project)> before = {}) {
        appearances = 0;
        saveCount = 0;
        app = MakeApplication(data.Path(), target);
        app->Project().LoadScene(Application::PreloadingScene, [this, before](Inject::Container& preloading) {
            Inject::Container& project = *preloading.Parent();
            player = project.Resolve<Player>().get();
            player->Level = 4;
            if (lobbyTutorialsDone) MarkLobbyTutorialsDone();
            // The preloading scene's own appearance is not the lobby's.
            appear = project.Resolve<SceneAppearSignal>()->Subscribe([this] {
                if (Loaded("Lobby") || Loaded("Game")) ++appearances;
            });
            saves = project.Resolve<SavePlayerProfileSignal>()->Subscribe([this] { ++saveCount; });
            if (before) before(project);
        });
        Run(2.0);
    }

    // Every lobby tutorial recorded as done, so the lobby opens as for a player past them.
    void MarkLobbyTutorialsDone() {
        auto& done = player->CompletedTutorials;
        for (const auto& candidate : Tutorials::LobbyTutorialViewMediator::Candidates()) {
            if (candidate.Name.empty() || std::find(done.begin(), done.end(), candidate.Name) != done.end()) continue;
            done.push_back(candidate.Name);
        }
    }

    void Run(double seconds) { app->GetRuntime().RunFor(seconds); }
    bool Loaded(const std::string& scene) { return app->GetRuntime().Scenes().IsLoaded(scene); }
    Inject::Container& Lobby() { return ContainerOf(*app, "Lobby"); }
    Inject::Container& Project() { return *app->Project().GetContainer(); }

    // Off screen for a test that looks at the frames.
    Render::RenderTarget target = Render::RenderTarget::Null;
    // A test of the lobby's tutorials clears it before Start.
    bool lobbyTutorialsDone = true;
    TestKit::TempFolder data{"lobby"};
    std::unique_ptr<Application> app;
    Player* player = nullptr;
    int appearances = 0;  // of the lobby or the game
    int saveCount = 0;

private:
    Engine::Connection appear, saves;
};

}  // namespace Tidewell::Testing
