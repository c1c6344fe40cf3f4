/*
 * Feeds pointer, key, wheel, text and window input to the runtime and checks what the input object
 * reports after each step. Input is queued first, either through the Inject calls or as SDL
 * events, and takes effect in the next _runtime.Step(). Press and release flags, wheel movement
 * and typed text last for one step, while held state stays until its release. The window tests
 * reuse the fixture with a window target, so that SDL window events can name that window.
 */
#include "RenderTestSupport.h"

#include <SDL.h>

namespace Render::Testing {
namespace {

class InputTest : public OffscreenTest {
protected:
    explicit InputTest(RenderTarget target = RenderTarget::Null) : OffscreenTest(target) {
        // SDL's event queue belongs to the whole process, so an event left by an earlier test
        // would otherwise arrive in this test's first step.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    Input& In() { return _graphics.GetInput(); }
};

TEST_F(InputTest, InjectedPressHoldAndReleaseArriveFrameByFrame) {
    In().InjectPointerDown({30, 40});
    EXPECT_FALSE(In().GetPointerDown()) << "not before the next input phase";
    _runtime.Step();
    EXPECT_TRUE(In().GetPointerDown());
    EXPECT_TRUE(In().GetPointer());
    EXPECT_EQ(In().PointerPosition(), (Vector2{30, 40}));
    EXPECT_EQ(In().PrimaryTouch()->phase, TouchPhase::Began);
    // Nothing is injected before this step, so the press flag drops while the hold remains and the
    // touch turns Stationary.
    _runtime.Step();
    EXPECT_FALSE(In().GetPointerDown());
    EXPECT_TRUE(In().GetPointer());
    EXPECT_EQ(In().PrimaryTouch()->phase, TouchPhase::Stationary);
    In().InjectPointerMove({35, 45});
    _runtime.Step();
    EXPECT_EQ(In().PrimaryTouch()->phase, TouchPhase::Moved);
    In().InjectPointerUp({36, 46});
    _runtime.Step();
    EXPECT_TRUE(In().GetPointerUp());
    EXPECT_FALSE(In().GetPointer());
    // The touch outlives the release by this one step, in phase Ended and at the release position.
    // It is gone after the next step, so PrimaryTouch() has to be tested before it is dereferenced
    // there.
    EXPECT_EQ(In().PrimaryTouch()->phase, TouchPhase::Ended);
    EXPECT_EQ(In().PointerPosition(), (Vector2{36, 46}));
    _runtime.Step();
    EXPECT_FALSE(In().GetPointerUp());
    EXPECT_FALSE(In().PrimaryTouch());
}

TEST_F(InputTest, ClickInOneFrameKeepsItsEventsInOrder) {
    In().InjectPointerMove({5, 5});
    // A click counts as two events, a down and an up. With the move before it and the right press
    // after it, the step holds 4 events.
    In().InjectClick({100, 120});
    In().InjectPointerDown({1, 1}, PointerButton::Right);
    _runtime.Step();
    EXPECT_TRUE(In().GetPointerDown());
    EXPECT_TRUE(In().GetPointerUp());
    EXPECT_FALSE(In().GetPointer());
    EXPECT_TRUE(In().GetPointer(PointerButton::Right));
    const auto& events = In().PointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Move);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Down);
    EXPECT_EQ(events[1].position, (Vector2{100, 120}));
    EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[3].button, PointerButton::Right);
    _runtime.Step();
    EXPECT_TRUE(In().PointerEvents().empty());
}

TEST_F(InputTest, KeysWheelAndText) {
    In().InjectKeyPress(Key::Escape);
    // Unlike the Escape press, which goes down and up within one step, this key gets no release
    // and so is still held after the second step.
    In().InjectKeyDown(Key::LeftShift);
    In().InjectWheel({0, 1});
    // Wheel movement within one step adds up: 1 + 2 gives the 3 expected below.
    In().InjectWheel({0, 2});
    In().InjectText("hé");
    _runtime.Step();
    EXPECT_TRUE(In().BackPressed());
    EXPECT_TRUE(In().GetKeyUp(Key::Escape));
    EXPECT_TRUE(In().GetKey(Key::LeftShift));
    EXPECT_TRUE(In().GetKeyDown(Key::LeftShift));
    EXPECT_EQ(In().WheelDelta(), (Vector2{0, 3}));
    EXPECT_EQ(In().TextTyped(), "hé");
    _runtime.Step();
    EXPECT_FALSE(In().BackPressed());
    EXPECT_FALSE(In().GetKeyDown(Key::LeftShift));
    EXPECT_TRUE(In().GetKey(Key::LeftShift));
    EXPECT_EQ(In().WheelDelta(), (Vector2{0, 0}));
    EXPECT_EQ(In().TextTyped(), "");
}

TEST_F(InputTest, DeviceEventsComeThroughSdl) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 12;
    event.button.y = 34;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_s;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    // SDL_PushEvent copies the event into the queue, so the same variable can be changed and
    // pushed again.
    key.key.keysym.sym = SDLK_p;
    key.key.repeat = 1;  // auto-repeat is not a press
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    // The release comes last, so the step sees the press at (12, 34) first and ends with the
    // pointer at (50, 60).
    In().InjectPointerUp({50, 60});  // after the device's events
    _runtime.Step();
    EXPECT_TRUE(In().GetPointerDown());
    EXPECT_TRUE(In().GetPointerUp());
    EXPECT_EQ(In().PointerEvents().front().position, (Vector2{12, 34}));
    EXPECT_EQ(In().PointerPosition(), (Vector2{50, 60}));
    EXPECT_TRUE(In().GetKeyDown(Key::S));
    EXPECT_FALSE(In().GetKeyDown(Key::P));
}

TEST_F(InputTest, QuitEventAsksTheRuntimeToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    _runtime.Step();
    EXPECT_TRUE(_runtime.QuitRequested());
}

class WindowEventTest : public InputTest {
protected:
    WindowEventTest() : InputTest(RenderTarget::Window) {}
    void Push(std::uint8_t what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = _graphics.GetRenderer().WindowId();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
};

TEST_F(WindowEventTest, MinimiseRestoreFocusAndClose) {
    ASSERT_EQ(_graphics.GetRenderer().Target(), RenderTarget::Window);
    Push(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    _runtime.Step();
    EXPECT_TRUE(_runtime.IsPaused());
    EXPECT_FALSE(In().HasFocus());
    Push(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    _runtime.Step();
    EXPECT_FALSE(_runtime.IsPaused());
    EXPECT_TRUE(In().HasFocus());
    // Checked before the close event, since a quit already requested by the earlier events would
    // make the last check prove nothing.
    EXPECT_FALSE(_runtime.QuitRequested());
    Push(SDL_WINDOWEVENT_CLOSE);
    _runtime.Step();
    EXPECT_TRUE(_runtime.QuitRequested());
}

}  // namespace
}  // namespace Render::Testing
