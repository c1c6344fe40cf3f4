/*
 * Drives the window manager with push and pop signals on virtual time and checks which windows are
 * made, shown, hidden and destroyed, and in what order. Probe windows append their calls to one
 * shared journal, which SetUp empties before the scene is built and TakeJournal empties on
 * reading, so an expectation covers only what happened since the last take. A typical test fires a
 * signal, lets the animations finish with Settle, then compares the journal, the stack, the
 * backdrop and the view state. Reading the journal before Settle checks what happens at once.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include "TestApplication.h"
#include "WindowSceneFixture.h"

#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Localization/LocalizationService.h"
#include "core/Startup/Application.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/Tooltips/ShowTextTooltip.h"
#include "core/Widgets/Tooltips/TextTooltip.h"
#include "core/Windows/AlertWindow.h"
#include "core/Windows/AlertWindowOptions.h"
#include "core/Windows/ConfirmWindow.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowFactory.h"
#include "core/Windows/WindowSignals.h"
#include "core/Windows/WindowsManagerView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/SceneContext.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// What the probe windows went through, in order: "A init", "B show", "A hide", "A destroyed".
std::vector<std::string> journal;

// A real window of the given kind that notes its calls.
template <class Base, char Letter>
class Probe : public Base {
public:
    // The note goes in before the base runs, so whatever the base call sets off in turn is
    // journaled after it.
    void Initialize(std::shared_ptr<WindowOptions> options) override {
        Note("init");
        Base::Initialize(std::move(options));
    }
    void Show(std::function<void()> onComplete) override {
        Note("show");
        Base::Show(std::move(onComplete));
    }
    void Hide(std::function<void()> onComplete) override {
        Note("hide");
        Base::Hide(std::move(onComplete));
    }

protected:
    // This entry tells a window that is gone from one that is only hidden and kept for later.
    void OnDestroy() override {
        Note("destroyed");
        Base::OnDestroy();
    }

private:
    // The one-character string is needed: Letter + " " alone would be pointer arithmetic on the
    // literal. For 'A' and "init" the entry is "A init".
    static void Note(const char* what) { journal.push_back(std::string(1, Letter) + " " + what); }
};

using A = Probe<AlertWindow, 'A'>;
using B = Probe<ConfirmWindow, 'B'>;
using C = Probe<LostConnectionWindow, 'C'>;

// A window whose layout cannot be made: put under the info window's name, it refuses that layout's settings.
class Broken : public BaseWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/InfoWindow";
};

// The window scene with the common window layouts made as probes.
class WindowScene : public Testing::WindowSceneFixture {
protected:
    // The journal is global and outlives each fixture, so entries a former test left, its teardown
    // included, must go before the new scene is built.
    void SetUp() override {
        journal.clear();
        WindowSceneFixture::SetUp();
    }
    // The probes take the names the layouts use for their components, so loading a layout makes a
    // probe. As a result the plain AlertWindow type has no template in this scene, which the
    // factory tests rely on.
    void RegisterStandIns(UI::ComponentRegistry& types) override {
        types.RegisterAs<A>("AlertWindow");
        types.RegisterAs<B>("ConfirmWindow");
        types.RegisterAs<C>("LostConnectionWindow");
        types.RegisterAs<Broken>("InfoWindow");
    }

    // Takes a pointer to a bool member, so With(&WindowOptions::Secondary) gives default options
    // with just that flag set. Each call makes a new object, so no two pushes share options.
    static std::shared_ptr<WindowOptions> With(bool WindowOptions::*flag) {
        auto options = std::make_shared<WindowOptions>();
        options.get()->*flag = true;
        return options;
    }

    template <class T>
    T* Find() {
        // Looks through the manager's direct children and finds hidden windows too. With two
        // windows of one type it returns the first child, so a test that needs both must take the
        // lower one before pushing the other.
        for (Engine::Node* child : Manager().GetNode().Children())
            if (auto* window = child->GetComponent<T>()) return window;
        return nullptr;
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    // Lets a braced list stand inside EXPECT_EQ, where bare commas would split the macro's
    // arguments. The order is that of the stack: bottom first, top last.
    std::vector<WindowTypeKey> Types(std::initializer_list<WindowTypeKey> types) { return types; }
};

using Journal = std::vector<std::string>;

TEST_F(WindowScene, CoveredWindowHidesAndComesBackWithoutASecondInitialize) {
    Push<A>();
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"A init", "A show"}));
    EXPECT_TRUE(State().WindowOpened);
    EXPECT_TRUE(Backdrop().ActiveSelf());

    // No Settle follows, so the journal is read while A is still hiding.
    Push<B>();
    EXPECT_EQ(TakeJournal(), (Journal{"A hide"}));  // B waits for A's hide
    EXPECT_TRUE(Manager().HidingAnimationInProcess());
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"B init", "B show"}));
    EXPECT_FALSE(Find<A>()->GetNode().ActiveSelf());
    EXPECT_EQ(Manager().ActiveWindow(), Find<B>());

    Pop<B>();
    Settle();
    // A comes back with a show alone: its object was kept while covered, so there is no second "A
    // init".
    EXPECT_EQ(TakeJournal(), (Journal{"B hide", "A show"}));
    EXPECT_TRUE(Find<A>()->GetNode().ActiveSelf());
    ASSERT_NE(Find<B>(), nullptr);  // popped, kept while A is shown
    EXPECT_FALSE(Find<B>()->GetNode().ActiveSelf());
    EXPECT_EQ(Manager().ItemsToRemoveCount(), 1u);

    Pop<A>();
    EXPECT_FALSE(State().WindowOpened);  // at once, while A still hides
    Settle();
    // Both removals wait for A's hide to end, and B, popped earlier, goes first.
    EXPECT_EQ(TakeJournal(), (Journal{"A hide", "B destroyed", "A destroyed"}));
    EXPECT_EQ(Manager().ItemsToRemoveCount(), 0u);
    EXPECT_FALSE(Backdrop().ActiveSelf());
}

TEST_F(WindowScene, SecondaryGoesUnderTheShownWindow) {
    Push<A>();
    Settle();
    TakeJournal();
    Push<B>(With(&WindowOptions::Secondary));
    Settle();
    // Empty even after the animations had time to run: B is only an entry below A, and its window
    // is made when A's pop uncovers it.
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_EQ(Manager().StackTypes(), Types({WindowType<B>(), WindowType<A>()}));
    Pop<A>();
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"A hide", "B init", "B show"}));
}

TEST_F(WindowScene, SecondaryOnAnEmptyStackShowsAtOnce) {
    Push<C>(With(&WindowOptions::Secondary));
    // Read without Settle: with nothing above it, a secondary window is made and shown within the
    // push itself.
    EXPECT_EQ(TakeJournal(), (Journal{"C init", "C show"}));
}

TEST_F(WindowScene, SingleMovesTheEntryUpWithItsFirstOptions) {
    auto first = std::make_shared<AlertWindowOptions>();
    first->Message = "first";
    Push<A>(first);
    Push<B>();
    Settle();
    TakeJournal();
    auto again = std::make_shared<AlertWindowOptions>();
    again->Single = true;
    again->Message = "again";
    // The stack goes from A, B to B, A. The entry is moved, not added, so A's existing window is
    // shown again without another init.
    Push<A>(again);
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"B hide", "A show"}));
    EXPECT_EQ(Manager().StackTypes(), Types({WindowType<B>(), WindowType<A>()}));
    // Compares the pointers, so the second options object, with its message "again", must have
    // been dropped as a whole.
    EXPECT_EQ(Find<A>()->Options, first);

    // Already on top: nothing changes.
    Push<A>(again);
    Settle();
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_EQ(Manager().StackTypes(), Types({WindowType<B>(), WindowType<A>()}));
}

TEST_F(WindowScene, PushDuringAHideOnlyChangesTheStack) {
    Push<A>();
    Settle();
    Push<B>();
    Push<C>();
    EXPECT_EQ(TakeJournal(), (Journal{"A init", "A show", "A hide"}));
    Settle();
    // The next window is chosen when the hide ends, not when it is pushed. By then the stack is A,
    // B, C, so only C on top gets a window.
    EXPECT_EQ(TakeJournal(), (Journal{"C init", "C show"}));  // B never got a window
    EXPECT_EQ(Find<B>(), nullptr);
    EXPECT_EQ(Manager().StackTypes(), Types({WindowType<A>(), WindowType<B>(), WindowType<C>()}));
}

TEST_F(WindowScene, WaitingWindowComesUpInTheFirstFrameWithoutAnimations) {
    State().Animate();
    Push<A>(With(&WindowOptions::WaitForAnimations));
    Settle();
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_FALSE(Backdrop().ActiveSelf());
    State().Release();
    // One frame after the release has to be enough for both the window and its backdrop to come
    // up.
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"A init", "A show"}));
    EXPECT_TRUE(Backdrop().ActiveSelf());
}

// Unlike the test before, no frame runs between Animate and Release, so the manager cannot depend
// on having seen the animation in progress.
TEST_F(WindowScene, AnimationThatStartsAndEndsBetweenTwoFramesDoesNotHoldAWaitingWindow) {
    State().Animate();
    Push<A>(With(&WindowOptions::WaitForAnimations));
    EXPECT_EQ(TakeJournal(), Journal{});
    State().Release();  // before the manager saw a frame with the animation
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"A init", "A show"}));
}

TEST_F(WindowScene, PopOfAWaitingTopRemovesItUnshown) {
    State().WaitNextAnimation = true;
    Push<A>(With(&WindowOptions::WaitForAnimations));
    PopTop();
    // The hold is lifted before time runs, so an entry that had survived the pop would now be
    // shown and appear in the journal.
    State().WaitNextAnimation = false;
    Settle();
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_TRUE(Manager().StackTypes().empty());
    EXPECT_FALSE(State().WindowOpened);
}

TEST_F(WindowScene, WindowWithoutBackdropLeavesTheScreenUndimmed) {
    Push<A>();
    Settle();
    EXPECT_TRUE(Backdrop().ActiveSelf());
    Push<B>(With(&WindowOptions::WithOutBackDrop));
    Settle();
    EXPECT_FALSE(Backdrop().ActiveSelf());  // faded out and deactivated
    Pop<B>();
    Settle();
    EXPECT_TRUE(Backdrop().ActiveSelf());
}

// Closed before the backdrop began to fade in (a mediator that finds nothing to show), the window leaves no
// backdrop behind to take the presses meant for the scene.
TEST_F(WindowScene, AWindowClosedInTheFrameItOpenedTakesTheBackdropAway) {
    // Both signals fire before a frame runs; only Settle then gives the backdrop time to change.
    Push<A>();
    Pop<A>();
    Settle();
    EXPECT_TRUE(Manager().StackTypes().empty());
    EXPECT_FALSE(Backdrop().ActiveSelf());
    Push<A>();
    Settle();
    EXPECT_TRUE(Backdrop().ActiveSelf());
}

TEST_F(WindowScene, BackdropClickClosesOnlyWindowsThatAreNotFixed) {
    struct Case {
        // The push is kept as a function so that each case starts only after the one before has
        // left the stack empty.
        std::function<void()> push;
        bool closes;
    };
    // Alert options are Fixed by construction; the lost-connection window is pushed with plain options.
    const Case cases[] = {{[this] { Push<A>(std::make_shared<AlertWindowOptions>()); }, false},
                          {[this] { Push<C>(); }, true}};
    for (const Case& c : cases) {
        c.push();
        Settle();
        app->Graphics().GetInput().InjectClick({30, 30});  // the backdrop, outside the window
        app->GetRuntime().RunFrames(1);
        Settle();
        EXPECT_EQ(Manager().StackTypes().empty(), c.closes);
        // Removes the window that the fixed case leaves open. In the closing case the stack is
        // already empty and this pop finds nothing.
        PopTop();
        Settle();
    }
}

TEST_F(WindowScene, ClosingTheTopOfTwoEntriesOfOneTypePopsItself) {
    Push<A>();
    Settle();
    // Taken before the second push, since Find would return only one of the two windows
    // afterwards.
    BaseWindow* lower = Find<A>();
    Push<A>();
    Settle();
    BaseWindow* upper = Manager().ActiveWindow();
    ASSERT_NE(upper, lower);
    upper->Close();
    // A second pop would match the lower entry, which has the same type, and leave the stack empty
    // instead of holding one A.
    upper->Close();  // closing is once per life
    Settle();
    EXPECT_EQ(Manager().StackTypes(), Types({WindowType<A>()}));
    EXPECT_EQ(Manager().ActiveWindow(), lower);
}

TEST_F(WindowScene, FactoryRefusesATypeWithoutTemplate) {
    Engine::LogCapture log(Engine::LogLevel::Error);
    WindowFactory factory(Scene(), *loader, *app->GetRuntime().Scenes().GetScene("Lobby"));
    // The alert layout makes the probe, a subclass of AlertWindow: the exact type has no template.
    EXPECT_THROW(
        {
            try {
                factory.Create(WindowType<AlertWindow>());
            } catch (const WindowFactoryError& e) {
                EXPECT_STREQ(e.what(), "Unknown window type");
                // Thrown again after the message is checked, so that EXPECT_THROW still sees the
                // exception and its type.
                throw;
            }
        },
        WindowFactoryError);
    EXPECT_EQ(log.Count("Unable to get window with type AlertWindow"), 1);
}

// No template of the exact type, or a template that cannot be made.
const WindowTypeKey Unmakeable[] = {WindowType<AlertWindow>(), WindowType<Broken>()};

TEST_F(WindowScene, WindowThatCannotBeMadeIsDroppedAndTheStackGoesOn) {
    Push<C>();
    Settle();
    TakeJournal();
    for (const WindowTypeKey& type : Unmakeable) {
        // A new capture for each type, so the count of one starts from nothing for the other.
        Engine::LogCapture log(Engine::LogLevel::Error);
        Scene().Resolve<PushWindowSignal>()->Fire(type, WindowOptions::Empty());
        Settle();
        // C is hidden first to make room. When the new window cannot be made, its entry is dropped
        // and C is shown again without an init.
        EXPECT_EQ(TakeJournal(), (Journal{"C hide", "C show"})) << type.Name();
        EXPECT_EQ(Manager().StackTypes(), Types({WindowType<C>()}));
        EXPECT_EQ(log.Count("Window " + type.Name() + " not shown"), 1);
        // An entry left on the stack could be tried again in later frames; the count staying at
        // one shows that it is gone.
        app->GetRuntime().RunFrames(3);
        EXPECT_EQ(log.Count("Window " + type.Name() + " not shown"), 1) << "the failure does not come back";
        EXPECT_TRUE(State().WindowOpened);
    }
}

TEST_F(WindowScene, WindowThatCannotBeMadeAloneLeavesNoWindowOpened) {
    for (const WindowTypeKey& type : Unmakeable) {
        Scene().Resolve<PushWindowSignal>()->Fire(type, WindowOptions::Empty());
        Settle();
        EXPECT_TRUE(Manager().StackTypes().empty()) << type.Name();
        EXPECT_EQ(Manager().ActiveWindow(), nullptr);
        EXPECT_FALSE(State().WindowOpened);
        EXPECT_FALSE(Backdrop().ActiveSelf());
    }
    Push<C>();  // the stack still works
    // The journal was not taken during the loop, so this also shows that neither failed push made
    // a probe.
    EXPECT_EQ(TakeJournal(), (Journal{"C init", "C show"}));
}

TEST_F(WindowScene, FactoryMakesTheWindowFromTheLayoutItsTypeNames) {
    Engine::LogCapture log(Engine::LogLevel::Error);
    WindowFactory factory(Scene(), *loader, *app->GetRuntime().Scenes().GetScene("Lobby"));
    EXPECT_STREQ(WindowType<C>().Layout(), "Layouts/Windows/LostConnectionWindow");
    BaseWindow& made = factory.Create(WindowType<C>());
    // typeid on a reference gives the type of the actual object, so a plain LostConnectionWindow
    // would not pass.
    EXPECT_EQ(typeid(made), typeid(C));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(made.GetNode().ActiveInHierarchy());
    // This window came straight from the test's own factory and was never on the manager's stack,
    // so no pop would remove it.
    Engine::Destroy(made.GetNode());
}

TEST_F(WindowScene, AnimationsFinishWhileTheGameStandsStill) {
    // Settle still advances the runtime, so the animations must not depend on scaled time.
    // TearDown sets the scale back to 1.
    Engine::Time::SetTimeScale(0);
    Push<A>();
    Settle();
    BaseWindow* window = Find<A>();
    EXPECT_FLOAT_EQ(window->GetNode().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(window->GetNode().GetComponent<UI::CanvasGroup>()->Alpha(), 1.0f);
    PopTop();
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"A init", "A show", "A hide", "A destroyed"}));
    EXPECT_FALSE(Backdrop().ActiveSelf());
}

// The signal is not declared in this scene, so the window must open and close as usual without it.
TEST_F(WindowScene, PausingWindowInASceneWithoutThePauseSignalPausesNothing) {
    Push<A>(With(&WindowOptions::WithPause));
    Settle();
    PopTop();
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"A init", "A show", "A hide", "A destroyed"}));
}

class PausingWindowScene : public WindowScene {
protected:
    // Set in the constructor because the scene's bindings are made during SetUp; in the test's
    // body it would come too late.
    PausingWindowScene() { withPauseSignal = true; }
};

TEST_F(PausingWindowScene, PauseHoldsOnlyWhileThePausingWindowIsShown) {
    std::vector<bool> pauses;
    Engine::Connection listening =
        Scene().Resolve<SetPauseStateSignal>()->Subscribe([&](bool on) { pauses.push_back(on); });
    Push<A>(With(&WindowOptions::WithPause));
    Settle();
    Push<B>();  // covers A: A releases the pause
    Settle();
    Pop<B>();
    Settle();
    Pop<A>();
    Settle();
    // True when A is shown, false when B covers it, true when A returns, false when A closes. B
    // has no pause flag and adds nothing.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

class DrawnWindowScene : public WindowScene {
protected:
    DrawnWindowScene() { drawn = true; }

    // Averages the three channels with equal weight over a box whose right and bottom edges are
    // left out. The box must not be empty, since its area is the divisor.
    static double MeanBrightness(const Render::Image& image, int x0, int y0, int x1, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Render::Color32 p = image.PixelAt(x, y);
                sum += (p.r + p.g + p.b) / 3.0;
            }
        return sum / ((x1 - x0) * (y1 - y0));
    }
    // Pixels within `tolerance` of the colour in the box of `half` pixels around the centre.
    static int CountNear(const Render::Image& image, Render::Vector2 centre, int half, Render::Color32 colour,
                         int tolerance = 40) {
        int count = 0;
        // The box is three times as wide as it is high: half 20 covers 120 by 40 pixels.
        for (int y = static_cast<int>(centre.y) - half; y < static_cast<int>(centre.y) + half; ++y)
            for (int x = static_cast<int>(centre.x) - half * 3; x < static_cast<int>(centre.x) + half * 3; ++x) {
                const Render::Color32 p = image.PixelAt(x, y);
                // Each channel must be near on its own, and alpha is ignored. With tolerance 40, a
                // red of 0x3A (58) accepts 18 to 98.
                if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                    std::abs(p.b - colour.b) <= tolerance)
                    ++count;
            }
        return count;
    }
};

TEST_F(DrawnWindowScene, ScreenshotShowsTheWindowAndATooltipOverADarkenedScreen) {
    // Captured before the push, as the undimmed screen that the later frame is compared with.
    const Render::Image before = app->Graphics().System().CaptureFrame();
    auto alert = std::make_shared<AlertWindowOptions>();
    alert->Message = "Are you sure?";
    Push<A>(alert);
    Settle();
    // A tooltip over the window's title, above the window.
    const std::string title = "/UI/WindowsManager/AlertWindow/Header/Title";
    auto* titleRect = app->GetRuntime().Scenes().Find(title)->GetComponent<UI::RectTransform>();
    ASSERT_NE(ShowTextTooltip(*loader, *titleRect, "Tap Ok to go on"), nullptr);
    Settle();
    const Render::Image after = app->Graphics().System().CaptureFrame();
    const fs::path png = data / "window.png";
    ASSERT_TRUE(app->SaveScreenshot(png));
    auto saved = Render::Image::Load(png);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Value().Width(), 720);
    EXPECT_EQ(saved.Value().Height(), 1280);

    // Outside the window the backdrop darkens the screen; inside, the window's own frame shows.
    const double outsideBefore = MeanBrightness(before, 0, 0, 720, 200);
    const double outsideAfter = MeanBrightness(after, 0, 0, 720, 200);
    // Where only the floor of 200, 210, 220 shows, the mean is 210 before, so it must fall below
    // 126.
    EXPECT_LT(outsideAfter, outsideBefore * 0.6);
    EXPECT_GT(MeanBrightness(after, 300, 600, 420, 640), outsideAfter * 2);

    // The message in the label's colour, and the default caption on the button in white.
    UI::EventSystem& events = *UI::EventSystem::Current();
    auto message = events.ScreenPointOf("/UI/WindowsManager/AlertWindow/Content/Message");
    auto caption = events.ScreenPointOf("/UI/WindowsManager/AlertWindow/Content/SubmitButton/Text");
    // An assertion, because both points are dereferenced below.
    ASSERT_TRUE(message && caption);
    EXPECT_GT(CountNear(after, *message, 20, {0x3A, 0x2A, 0x1A, 255}), 30);
    EXPECT_GT(CountNear(after, *caption, 20, {255, 255, 255, 255}), 30);
    // The same box had no such pixel before the window opened, so the matches above come from the
    // window and not from the floor.
    EXPECT_EQ(CountNear(before, *message, 20, {0x3A, 0x2A, 0x1A, 255}), 0);

    // The tooltip above the window, its dark plate with its white text, over the backdrop.
    auto tooltip = events.ScreenPointOf("/UI/TextTooltip");
    ASSERT_TRUE(tooltip);
    EXPECT_LT(tooltip->y, 360);  // above the window's top edge
    // The tolerance is tighter because the label colour would pass at 40: its blue, 0x1A against
    // 0x3A, differs by 32, which 16 rejects.
    EXPECT_GT(CountNear(after, *tooltip, 30, {0x2B, 0x2D, 0x3A, 255}, 16), 300);
    EXPECT_GT(CountNear(after, *tooltip, 20, {255, 255, 255, 255}), 30);
}

}  // namespace
}  // namespace Tidewell
