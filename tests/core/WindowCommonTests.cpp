/*
 * Opens the common windows in the window scene, works them by signals and by clicks on node paths,
 * and reads back label texts, active nodes and the manager's stack of window types. Showing and
 * hiding take time, so the tests settle the scene after a push or click before they check the
 * stack; the info window tests run measured times instead, to look into its entrance half way. The
 * spinner is driven by signals from both the project and the scene container. The last test needs
 * no scene and builds a single window from its own layout.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include "TestApplication.h"
#include "WindowSceneFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Localization/LocalizationService.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Startup/Application.h"
#include "core/Windows/AlertWindow.h"
#include "core/Windows/ConfirmWindow.h"
#include "core/Windows/InfoWindow.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/SpinnerView.h"
#include "core/Windows/Window.h"
#include "core/Windows/WindowFactory.h"
#include "core/Windows/WindowSignals.h"
#include "core/Windows/WindowsManagerView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/SceneContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// Nothing, under the lost-connection window's mediator's name: the window is tested alone.
class NoMediator : public Engine::Component {};

// The window scene with the common windows as they are; nothing is drawn.
class CommonWindows : public Testing::WindowSceneFixture {
protected:
    // The registry finds component types by string, so the name must match the mediator's exactly
    // for the empty component to take its place.
    void RegisterStandIns(UI::ComponentRegistry& types) override {
        types.RegisterAs<NoMediator>("LostConnectionWindowMediator");
    }
    // Pushes the window, lets its show finish and returns it. The cast is to a reference, so if
    // another window is active it throws std::bad_cast and the test fails here. The reference is
    // good only while the window exists.
    template <class T>
    T& Open(std::shared_ptr<WindowOptions> options = WindowOptions::Empty()) {
        Push<T>(std::move(options));
        Settle();
        return dynamic_cast<T&>(*Manager().ActiveWindow());
    }
    // The path must name an existing node with a Label. The result refers to the label's own text,
    // so compare it at once or copy it before the window closes.
    const std::string& Text(const std::string& path) {
        return app->GetRuntime().Scenes().Find(path)->GetComponent<UI::Label>()->Text();
    }
    // False also when only a parent is inactive. The node must exist either way: an inactive one
    // is still found by its path.
    bool Active(const std::string& path) { return app->GetRuntime().Scenes().Find(path)->ActiveInHierarchy(); }
};

// Kept as std::string so that the tests can append child paths with +.
const std::string Alert = "/UI/WindowsManager/AlertWindow";
const std::string Confirm = "/UI/WindowsManager/ConfirmWindow";

TEST_F(CommonWindows, AlertShowsItsMessageAndTheDefaultCaption) {
    auto options = std::make_shared<AlertWindowOptions>();
    options->Message = "Level saved";
    Open<AlertWindow>(options);
    EXPECT_EQ(Text(Alert + "/Content/Message"), "Level saved");
    // No caption was set in the options, so the button falls back to "Ok".
    EXPECT_EQ(Text(Alert + "/Content/SubmitButton/Text"), "Ok");
}

TEST_F(CommonWindows, AlertSubmitRunsOnceThenCloses) {
    int submitted = 0;
    auto options = std::make_shared<AlertWindowOptions>();
    options->SubmitButtonMessage = "Got it";
    options->OnSubmit = [&] { ++submitted; };
    Open<AlertWindow>(options);
    EXPECT_EQ(Text(Alert + "/Content/SubmitButton/Text"), "Got it");
    Click(Alert + "/Content/SubmitButton");
    // Nothing is settled between the two clicks, so this one lands while the window is still on
    // its way out. It must not run the callback a second time.
    Click(Alert + "/Content/SubmitButton");  // the window is hiding
    Settle();
    EXPECT_EQ(submitted, 1);
    EXPECT_TRUE(Manager().StackTypes().empty());
}

TEST_F(CommonWindows, AlertWithoutCallbackJustCloses) {
    // OnSubmit is left unset, so the click has nothing to call and must still close the window.
    Open<AlertWindow>(std::make_shared<AlertWindowOptions>());
    Click(Alert + "/Content/SubmitButton");
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());
}

TEST_F(CommonWindows, ConfirmShowsTheDeclineButtonOnlyWithItsCaption) {
    struct Case {
        std::string header, decline;
        std::string shownHeader;
        bool declineShown;
    };
    // The first case leaves both texts empty and gets the default header and no decline button;
    // the second sets both. The submit button keeps its default caption and stays visible in
    // either case.
    for (const Case& c : {Case{"", "", "Attention!", false}, Case{"Leave?", "No", "Leave?", true}}) {
        auto options = std::make_shared<ConfirmWindowOptions>();
        options->HeaderText = c.header;
        options->Message = "Your progress will be lost";
        options->DeclineButtonMessage = c.decline;
        Open<ConfirmWindow>(options);
        EXPECT_EQ(Text(Confirm + "/Header/Title"), c.shownHeader);
        EXPECT_EQ(Text(Confirm + "/Content/Buttons/SubmitButton/Text"), "Ok");
        EXPECT_EQ(Active(Confirm + "/Content/Buttons/DeclineButton"), c.declineShown);
        EXPECT_TRUE(Active(Confirm + "/Content/Buttons/SubmitButton"));
        // Closes the window before the next case, which opens the same type and looks it up under
        // the same paths.
        Scene().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
        Settle();
    }
}

TEST_F(CommonWindows, ConfirmButtonsRunTheirOwnCallback) {
    // The names are turned into std::string so that == below compares text, not pointers, and +
    // can build the path.
    for (const std::string button : {"SubmitButton", "DeclineButton"}) {
        // A fresh list for each button. Comparing the whole list also proves that the other
        // callback did not run and that the right one ran once.
        std::vector<std::string> calls;
        auto options = std::make_shared<ConfirmWindowOptions>();
        // Without a caption the decline button is hidden and could not be clicked.
        options->DeclineButtonMessage = "No";
        options->OnSubmit = [&] { calls.push_back("submit"); };
        options->OnDecline = [&] { calls.push_back("decline"); };
        Open<ConfirmWindow>(options);
        Click(Confirm + "/Content/Buttons/" + button);
        Settle();
        EXPECT_EQ(calls, std::vector<std::string>{button == "SubmitButton" ? "submit" : "decline"});
        EXPECT_TRUE(Manager().StackTypes().empty());
    }
}

// Continue only raises ContinueButtonClicked. The listener here just counts, so the window is
// still on the stack afterwards; the close button in the next test does take it off.
TEST_F(CommonWindows, LostConnectionContinueLeavesClosingToItsListener) {
    auto& window = Open<LostConnectionWindow>();
    int continued = 0;
    Engine::Connection listening = window.ContinueButtonClicked.Add([&] { ++continued; });
    Click("/UI/WindowsManager/LostConnectionWindow/Content/ContinueButton");
    Settle();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Manager().StackTypes().size(), 1u);
}

TEST_F(CommonWindows, CloseButtonClosesTheWindow) {
    Open<LostConnectionWindow>();
    Click("/UI/WindowsManager/LostConnectionWindow/CloseButton");
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());
}

TEST_F(CommonWindows, SpinnerFollowsTheLastShowOrHide) {
    auto& project = *app->Project().GetContainer();
    auto& scene = Scene();
    struct Step {
        std::function<void()> fire;
        bool shown;
    };
    // The steps run in order on one spinner, each starting from the state the last one left. The
    // spinner is on or off and keeps no count: a store purchase starts, then a login starts, and
    // the single login success hides it although two starts came before. The lambdas resolve their
    // signal when fired, from the container that holds it.
    const Step steps[] = {
        {[&] { scene.Resolve<ShowSpinnerSignal>()->Fire(); }, true},
        {[&] { scene.Resolve<HideSpinnerSignal>()->Fire(); }, false},
        {[&] { project.Resolve<StoreProductBoughtStartSignal>()->Fire(); }, true},
        {[&] { project.Resolve<StoreProductBoughtSuccessSignal>()->Fire(nullptr); }, false},
        {[&] { project.Resolve<StoreProductBoughtStartSignal>()->Fire(); }, true},
        {[&] { project.Resolve<StoreProductBoughtFailureSignal>()->Fire(nullptr); }, false},
        {[&] { project.Resolve<StoreProductBoughtStartSignal>()->Fire(); }, true},
        {[&] { project.Resolve<FacebookLogingStartedSignal>()->Fire(); }, true},  // no counting
        {[&] { project.Resolve<FacebookLoggedInSignal>()->Fire(); }, false},
        {[&] { project.Resolve<FacebookLogingStartedSignal>()->Fire(); }, true},
        {[&] { project.Resolve<FacebookLogingFailedSignal>()->Fire(); }, false},
    };
    SpinnerView& spinner = *app->GetRuntime().Scenes().Find("/UI/Spinner")->GetComponent<SpinnerView>();
    EXPECT_FALSE(spinner.Shown());
    for (const Step& step : steps) {
        step.fire();
        // Checked straight after firing, with no frame in between, so the spinner must react
        // within the signal.
        EXPECT_EQ(spinner.Shown(), step.shown);
    }
}

TEST_F(CommonWindows, ClickDuringTheInfoEntranceStopsItAndCloses) {
    auto& push = *Scene().Resolve<PushWindowSignal>();
    // Both windows are pushed before a frame runs. The info window is still the one shown first,
    // and its entrance is followed from its start.
    push.Fire(WindowType<InfoWindow>(), WindowOptions::Empty());
    // A window underneath keeps the closed one alive (deactivated) to look at afterwards.
    auto under = std::make_shared<WindowOptions>();
    under->Secondary = true;
    push.Fire(WindowType<LostConnectionWindow>(), under);
    const std::string info = "/UI/WindowsManager/InfoWindow";
    app->GetRuntime().RunFor(0.1);
    EXPECT_FALSE(Active(info + "/Header/Title"));  // hidden for the entrance
    app->GetRuntime().RunFor(0.3);                 // the entrance has begun: texts first, steps later
    EXPECT_TRUE(Active(info + "/Content/Info"));
    EXPECT_FALSE(Active(info + "/Content/Steps/Step3"));
    // Fetched before the click, while the window is open, and read again after it has closed.
    Engine::Node& step3 = *app->GetRuntime().Scenes().Find(info + "/Content/Steps/Step3");
    Click(info + "/Body");
    app->GetRuntime().RunFor(1.5);
    // Only the info window has left the stack; the one pushed after it remains.
    EXPECT_EQ(Manager().StackTypes(), std::vector<WindowTypeKey>{WindowType<LostConnectionWindow>()});
    // Asks for the node's own flag. The closed window is inactive as a whole, so ActiveInHierarchy
    // would be false even if the entrance had gone on and switched the step on.
    EXPECT_FALSE(step3.ActiveSelf());  // stopped where it stood
}

TEST_F(CommonWindows, InfoEntranceBringsEveryStepHome) {
    // Fires the signal directly because Open would settle the scene and let the entrance run
    // before the starting position is read.
    Scene().Resolve<PushWindowSignal>()->Fire(WindowType<InfoWindow>(), WindowOptions::Empty());
    const std::string info = "/UI/WindowsManager/InfoWindow/Content/Steps/";
    Engine::Node& step = *app->GetRuntime().Scenes().Find(info + "Step3");
    // The resting position, read before any frame runs. The entrance may move the step, but must
    // bring it back here within 0.01 and fully opaque.
    const Engine::Vector3 before = step.LocalPosition();
    app->GetRuntime().RunFor(2.0);
    for (const char* name : {"Step1", "Step2", "Step3", "Step1/Arrow", "Step2/Arrow"})
        EXPECT_TRUE(Active(info + name)) << name;
    EXPECT_NEAR(step.LocalPosition().x, before.x, 0.01);
    EXPECT_NEAR(step.LocalPosition().y, before.y, 0.01);
    EXPECT_FLOAT_EQ(step.GetComponent<UI::CanvasGroup>()->Alpha(), 1.0f);
}

// A window of its own layout, in a folder of its own, to see the hard-level skin swap.
TEST(WindowSkin, ShowDifficultSwapsThePicturesThatArePresent) {
    const TestKit::TempFolder folder{"window-skin"};
    // The path under the folder becomes the layout's name, "Layouts/Skinned". A hard header sprite
    // is given but no header picture, so ShowDifficult must pass over the missing one and still
    // swap the body and the close button. No picture files are written; only sprite names are
    // compared.
    folder.Write("Layouts/Skinned.json", R"({
      "name": "Skinned",
      "components": { "Window": { "_bodyBackground": "Body", "_closeWindow": "Close",
                                  "_difficultBodySprite": "hard_body", "_difficultHeaderSprite": "hard_header",
                                  "_difficultCloseWindowSprite": "hard_close",
                                  "_difficultCloseWindowPushSprite": "hard_close_pressed" } },
      "children": [
        { "name": "Body", "components": { "Image": { "sprite": "body" } } },
        { "name": "Close", "components": { "Image": { "sprite": "close" },
                                           "Button": { "spriteState": { "disabledSprite": "close_disabled" } } } }
      ]
    })");
    {
        // The inner block ends the harness while the folder it reads from still exists.
        UI::UiHarness ui(folder);
        UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Skinned", ui.Root());
        ASSERT_TRUE(made) << made.Error();
        made.RootComponent<Window>()->ShowDifficult();
        Engine::Node& root = *made.Root();
        EXPECT_EQ(root.Find("Body")->GetComponent<UI::Image>()->Sprite()->Name(), "hard_body");
        auto* close = root.Find("Close")->GetComponent<UI::Button>();
        EXPECT_EQ(close->GetImage()->Sprite()->Name(), "hard_close");
        // The close button has two pictures to swap: the one its image shows at rest and the
        // pressed one in its sprite state.
        EXPECT_EQ(close->GetSpriteState().pressedSprite.Get()->Name(), "hard_close_pressed");
        EXPECT_EQ(close->GetSpriteState().disabledSprite.Name(), "close_disabled");  // the rest of the set stays
    }
}

}  // namespace
}  // namespace Tidewell
