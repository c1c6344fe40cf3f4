/*
 * Runs scene switches and a locale change in a whole application and checks them by the order of
 * journal lines and by captured frames. SetUp registers a Lobby and a Game scene whose containers
 * each hold a probe; the probes and two subscriptions on project-level signals write to one shared
 * journal. A test fires a signal in the current scene's container, lets time run so the command
 * can work through its overlay timeline, then compares the lines. Clear the journal before the
 * part under test, since SetUp has already led the lobby to write its own three lines.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include "TestApplication.h"

#include <filesystem>

#include "core/Localization/T.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Scenes/ReloadSceneCommand.h"
#include "core/Scenes/SceneSignalsKernel.h"
#include "core/Scenes/SwitchLocaleCommand.h"
#include "core/Scenes/SwitchSceneCommand.h"
#include "core/Startup/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/SceneContext.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// Records what a scene's container saw, in order, into a journal that outlives the scenes.
struct Journal {
    std::vector<std::string> lines;
};

struct SceneProbe : Inject::IInitializable, Inject::IDisposable {
    INJECT(SceneProbe(std::shared_ptr<Journal> j, std::shared_ptr<SceneStartSignal> s,
                      std::shared_ptr<SceneAppearSignal> a, Inject::Container& container))
        : journal(std::move(j)), start(std::move(s)), appear(std::move(a)), name(container.Name()) {}
    void Initialize() override {
        // The journal shows start and appear after the container line, so subscribing during
        // Initialize is early enough to catch both.
        startConnection = start->Subscribe([this] { journal->lines.push_back(name + " start"); });
        appearConnection = appear->Subscribe([this] { journal->lines.push_back(name + " appear"); });
        journal->lines.push_back(name + " container");
    }
    void Dispose() override { journal->lines.push_back(name + " end"); }
    std::shared_ptr<Journal> journal;
    std::shared_ptr<SceneStartSignal> start;
    std::shared_ptr<SceneAppearSignal> appear;
    std::string name;
    Engine::Connection startConnection, appearConnection;
};

struct SwitchFixture : ::testing::Test {
    TestKit::TempFolder data{"switch"};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::unique_ptr<Application> app;

    void SetUp() override {
        Engine::Log::SetConsole(false);
        app = Testing::MakeApplication(data);
        auto& scenes = app->GetRuntime().Scenes();
        for (std::string name : {"Lobby", "Game"}) {
            // The name is captured by value because the loop variable is gone when the scene is
            // built. The captured this holds because TearDown resets the application before the
            // fixture goes.
            scenes.RegisterScene(name, [this, name](Engine::Scene& scene) {
                std::vector<Inject::SceneContext::Installer> installers{
                    SceneSignalKernelInstaller::Install, [this, name](Inject::Container& c) {
                        c.BindInstance(journal);
                        c.Bind<SceneProbe>();
                        c.BindSignal<SwitchSceneSignal>().ToCommand<SwitchSceneCommand>();
                        c.BindSignal<ReloadSceneSignal>().ToCommand<ReloadSceneCommand>();
                        c.BindSignal<SwitchLocaleSignal>().ToCommand<SwitchLocaleCommand>();
                        // Only the lobby has a MetaGame, which is what makes the two directions
                        // differ: leaving Lobby shows overlay variant 3, leaving Game shows 0.
                        if (name == "Lobby")
                            c.BindInstance([] {
                                auto meta = std::make_shared<Meta::MetaGame>();
                                meta->TransitionVariant = 3;
                                meta->HasAnimations = false;
                                return meta;
                            }());
                    }};
                scene.CreateNode("Context").AddComponent<Inject::SceneContext>(installers);
                // Something bright to see the overlay against.
                auto& ui = scene.CreateNode("UI");
                UI::RectTransform::Ensure(ui);
                ui.AddComponent<UI::Canvas>();
                auto& panel = UI::RectTransform::CreateChild(ui, "Panel");
                // Anchors at the corners with a zero size delta stretch the panel over the whole
                // canvas. Its colour averages (0.9 + 0.85 + 0.6) / 3 = 0.783, about 200 of 255,
                // which clears the 180 limit in the brightness test.
                panel.SetAnchors({0, 0}, {1, 1});
                panel.SetSizeDelta({0, 0});
                panel.GetNode().AddComponent<UI::Image>().SetColor(Render::Color{0.9f, 0.85f, 0.6f, 1.0f});
            });
        }
        Testing::UseBarePreloadingScene(*app);
        app->Start();
        app->GetRuntime().RunFrames(4);  // the project container is up
        auto& project = *app->Project().GetContainer();
        // These signals live in the project container, so the subscriptions outlast each scene and
        // can only be made once that container exists.
        variants = project.Resolve<TransitionOverlayShowSignal>()->Subscribe(
            [this](int v) { journal->lines.push_back("overlay " + std::to_string(v)); });
        hides = project.Resolve<TransitionOverlayHideSignal>()->Subscribe([this] { journal->lines.push_back("hide"); });
        // Enter the lobby alone, as the preloading scene would leave it.
        scenes.UnloadScene(Application::PreloadingScene);
        app->Project().LoadScene("Lobby");
        app->GetRuntime().RunFrames(2);
    }
    void TearDown() override {
        // Disconnect before the application, and with it the project container, is destroyed.
        variants.Disconnect();
        hides.Disconnect();
        app.reset();
        Localization::LocalizationService::ResetState();  // the lookup is static
        Engine::Log::SetConsole(true);
    }
    Inject::Container& Current(const std::string& name) { return Testing::ContainerOf(*app, name); }
    // The from scene must be loaded, because its own container supplies the signal.
    void SwitchTo(const std::string& from, const std::string& to, std::function<void()> onSwitching = {}) {
        Current(from).Resolve<SwitchSceneSignal>()->Fire(to, std::move(onSwitching), nullptr);
    }
    Engine::Connection variants, hides;
};

TEST_F(SwitchFixture, SceneLoadedAloneAppearsFromItsOwnKernel) {
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"Lobby container", "Lobby start", "Lobby appear"}));
}

TEST_F(SwitchFixture, SwitchRunsItsTimelineAndAppearsOnceAfterTheOverlayIsGone) {
    journal->lines.clear();
    auto& runtime = app->GetRuntime();
    auto& scenes = runtime.Scenes();
    // The callback runs between the old scene's end and the new scene's container, so it must see
    // the lobby already unloaded and write 0.
    SwitchTo("Lobby", "Game",
             [&] { journal->lines.push_back("switching: lobby loaded " + std::to_string(scenes.IsLoaded("Lobby"))); });
    runtime.RunFor(0.05);
    EXPECT_TRUE(scenes.IsLoaded("Transition"));
    runtime.RunFor(2.0);
    EXPECT_FALSE(scenes.IsLoaded("Transition"));
    EXPECT_TRUE(scenes.IsLoaded("Game"));
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"overlay 3", "Lobby end", "switching: lobby loaded 0",
                                                        "Game container", "Game start", "hide", "Game appear"}));
    // From the game scene there is no map model: the variant is 0.
    journal->lines.clear();
    SwitchTo("Game", "Lobby");
    runtime.RunFor(2.0);
    EXPECT_EQ(journal->lines.front(), "overlay 0");
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "Lobby appear"), 1);
}

// Averages the three colour channels of each pixel, then all pixels: one black and one white pixel
// of 255 give 127.5. A frame with no pixels gives 0 instead of dividing by zero.
double MeanBrightness(const Render::Image& frame) {
    double sum = 0;
    for (const auto& p : frame.Pixels()) sum += (p.r + p.g + p.b) / 3.0;
    return frame.Pixels().empty() ? 0 : sum / static_cast<double>(frame.Pixels().size());
}

TEST_F(SwitchFixture, TheOverlayCoversTheMiddleOfASwitch) {
    auto& runtime = app->GetRuntime();
    auto before = app->Graphics().System().CaptureFrame();
    SwitchTo("Lobby", "Game");
    // The two spans add up to 0.6 s, which leaves 0.05 s of margin for the fade to have finished.
    runtime.RunFor(0.65);  // 0.1 s to the overlay, 0.5 s of fade in
    auto middle = app->Graphics().System().CaptureFrame();
    // The dark frame is measured after a round trip through a PNG file, so saving and loading are
    // covered as well.
    const auto file = data / "middle-of-switch.png";
    ASSERT_TRUE(middle.SavePng(file).Ok());
    auto saved = Render::Image::Load(file);
    ASSERT_TRUE(saved.Ok());
    EXPECT_GT(MeanBrightness(before), 180);
    EXPECT_LT(MeanBrightness(saved.Value()), 40);
    runtime.RunFor(2.0);
    EXPECT_GT(MeanBrightness(app->Graphics().System().CaptureFrame()), 180);  // the overlay is gone
}

TEST_F(SwitchFixture, SecondSwitchDuringSwitchIsDropped) {
    // The capture must exist before the first rejected call, or the count of two would miss it.
    Engine::LogCapture log(Engine::LogLevel::Error);
    auto& runtime = app->GetRuntime();
    SwitchTo("Lobby", "Game");
    SwitchTo("Lobby", "Lobby");  // same frame: the overlay is not in yet
    runtime.RunFor(0.3);
    // At 0.3 s the fade in still runs, so the lobby and its container are still there to fire
    // from.
    SwitchTo("Lobby", "Lobby");  // the overlay is loaded
    runtime.RunFor(2.0);
    EXPECT_EQ(log.Count("Incorrent switch scene call"), 2);
    EXPECT_TRUE(runtime.Scenes().IsLoaded("Game"));
    EXPECT_EQ(runtime.Scenes().LoadedSceneCount(), 1u);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "Game appear"), 1);
}

TEST_F(SwitchFixture, SwitchingTheLocaleReloadsTheSceneWithoutOptions) {
    auto& runtime = app->GetRuntime();
    // A switch from the lobby to itself is allowed; it ends before the journal is cleared, so the
    // lines compared below come from the locale change alone.
    SwitchTo("Lobby", "Lobby", {});
    runtime.RunFor(2.0);
    journal->lines.clear();
    Current("Lobby").Resolve<SwitchLocaleSignal>()->Fire("ru");
    runtime.RunFor(2.0);
    EXPECT_EQ(app->Preferences().GetString("locale"), "ru");
    EXPECT_NE(Localization::T::GetString("Loading..."), "Loading...");
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"overlay 3", "Lobby end", "Lobby container", "Lobby start",
                                                        "hide", "Lobby appear"}));
    EXPECT_EQ(Current("Lobby").TryResolve<LobbySceneOptions>(), nullptr);
}

}  // namespace
}  // namespace Tidewell
