/*
 * Drives pointer input through the event system and checks which controls receive presses, clicks,
 * drags and drops. Input arrives in two ways: the fixture injects raw pointer positions and steps
 * one frame after each, while the harness's Click, Press, Release and Drag address an element by
 * its path. Buttons report through OnClick listeners and a Recorder writes its events down in
 * order, so the tests compare counts, strings and visible state. Screen positions are pixels on a
 * 720×1280 screen with y downwards.
 */
#include "UiTestSupport.h"

#include "platform/render/Input.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace UI::Testing {
namespace {

// Handles clicks too, although the drag test expects none: without that handler a stray click
// would leave no trace. Only the begin entry carries the pointer id.
class Recorder : public Engine::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData& e) override { events.push_back("begin " + std::to_string(e.pointerId)); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnDrop(PointerEventData&) override { events.push_back("drop"); }
    std::vector<std::string> events;
};

// Down, MoveTo and Up each inject one event and run one frame, so a press, its moves and its
// release are handled in separate frames.
class EventSystemTest : public ::testing::Test {
protected:
    Render::Input& Input() { return ui.GetGraphics().GetInput(); }
    void Down(Render::Vector2 p) {
        Input().InjectPointerDown(p);
        ui.Step();
    }
    void MoveTo(Render::Vector2 p) {
        Input().InjectPointerMove(p);
        ui.Step();
    }
    void Up(Render::Vector2 p) {
        Input().InjectPointerUp(p);
        ui.Step();
    }

    UiHarness ui;
};

// A 300×300 list at the screen's centre (x 210..510, y 490..790) whose content holds a button at the
// top (its centre at screen (360, 590)).
class ListWithButtonTest : public EventSystemTest {
protected:
    void SetUp() override {
        RectTransform& list = Element(ui.Root(), "List", {300, 300});
        list.GetNode().AddComponent<Image>();
        list.GetNode().AddComponent<RectMask>();
        RectTransform& content = RectTransform::CreateChild(list.GetNode(), "Content");
        // Stretched to the list's width and hung from its top edge. At 1000 tall in a 300 tall
        // window it leaves 700 to scroll.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1000});
        scroll = &list.GetNode().AddComponent<ScrollRect>();
        scroll->SetContent(&content);
        scroll->SetHorizontal(false);
        // Its centre lies 100 below the content's top edge at 490, so the button covers y 540..640
        // on the screen.
        RectTransform& item = Element(content.GetNode(), "Item", {200, 100}, {0, -100}, {0.5f, 1});
        item.GetNode().AddComponent<Image>();
        button = &item.GetNode().AddComponent<Button>();
        click = button->OnClick().AddListener([this] { ++clicks; });
        ui.Step();
    }

    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    // A member, so that the connection object lasts for the whole test and not just for SetUp.
    Engine::Connection click;
    int clicks = 0;
};

TEST_F(ListWithButtonTest, ClickByPathClicksOnce) {
    EXPECT_TRUE(ui.Click("/UI/List/Content/Item"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.Click("/UI/List/Content/Missing"));
    button->GetNode().SetActive(false);
    EXPECT_FALSE(ui.Click("/UI/List/Content/Item")) << "an inactive element cannot be pressed";
}

TEST_F(ListWithButtonTest, MovingLessThanTheThresholdStillClicks) {
    Down({360, 590});
    // 6 pixels stay under the default threshold, while the first 10 pixel move of the next test
    // crosses it.
    MoveTo({360, 596});
    Up({360, 596});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, 0);
}

TEST_F(ListWithButtonTest, DraggingPastTheThresholdScrollsInsteadOfClicking) {
    Down({360, 590});
    EXPECT_TRUE(button->IsPressed());
    // This move already starts the drag, and the content is measured from here: 580 - 540 = 40,
    // not the 50 since the press.
    MoveTo({360, 580});
    MoveTo({360, 560});
    EXPECT_FALSE(button->IsPressed()) << "the drag took the press away";
    MoveTo({360, 540});
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 40, 1e-3f)
        << "the content follows the finger from where the drag began";
    // The glide must show in the very frame that handles the release, as no further step is taken.
    Up({360, 540});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scroll->Content()->AnchoredPosition().y, 40) << "and glides on";
}

TEST_F(ListWithButtonTest, ThresholdIsTheEventSystemsSetting) {
    ui.Events().SetPixelDragThreshold(100);
    Down({360, 590});
    MoveTo({360, 540});
    Up({360, 540});
    EXPECT_EQ(clicks, 1) << "50 pixels are no drag with a 100 pixel threshold";
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedControl) {
    Image& image = Box(ui.Root(), "Button", {200, 100}, {}, Render::Color::White());
    auto& button = image.GetNode().AddComponent<Button>();
    int clicks = 0;
    auto subscription = button.OnClick().AddListener([&] { ++clicks; });
    Down({360, 640});
    // The button covers x 260..460 and y 590..690, so this release is off it, while the later one
    // at (420, 660) is still on it.
    MoveTo({360, 900});
    Up({360, 900});
    EXPECT_EQ(clicks, 0);
    Down({360, 640});
    // About 63 pixels, far past the distance that cancels a press inside the scrolling list. Here
    // nothing takes the drag, so the press survives.
    MoveTo({420, 660});
    Up({420, 660});
    EXPECT_EQ(clicks, 1) << "a control without a drag handler keeps its press";
}

TEST_F(EventSystemTest, ListenersRunInOrderAndCanAllBeRemoved) {
    Image& image = Box(ui.Root(), "Button", {200, 100}, {}, Render::Color::White());
    auto& button = image.GetNode().AddComponent<Button>();
    std::vector<std::string> calls;
    auto first = button.OnClick().AddListener([&] { calls.push_back("first"); });
    auto second = button.OnClick().AddListener([&] { calls.push_back("second"); });
    ui.Click("/UI/Button");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Disconnecting one listener leaves the other: the second click adds a single entry, which
    // makes three.
    first.Disconnect();
    ui.Click("/UI/Button");
    EXPECT_EQ(calls.back(), "second");
    EXPECT_EQ(calls.size(), 3u);
    button.OnClick().RemoveAllListeners();
    // Added after the removal, to show that clearing the listeners does not close the event to new
    // ones.
    auto third = button.OnClick().AddListener([&] { calls.push_back("third"); });
    ui.Click("/UI/Button");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "third"}));
}

TEST_F(EventSystemTest, NonInteractableButtonsDoNotClick) {
    Image& image = Box(ui.Root(), "Button", {200, 100}, {}, Render::Color::White());
    auto& button = image.GetNode().AddComponent<Button>();
    int clicks = 0;
    auto subscription = button.OnClick().AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    ui.Click("/UI/Button");
    // Switched back on first, so that the next click is stopped by the group alone.
    button.SetInteractable(true);
    // The group sits on the root, an ancestor of the button, and still puts the button into the
    // Disabled state while the button's own flag is true.
    auto& group = ui.Root().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    ui.Click("/UI/Button");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), Selectable::SelectionState::Disabled);
    group.SetInteractable(true);
    ui.Click("/UI/Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SpriteSwapShowsTheReplaceablePressedSprite) {
    Image& image = Box(ui.Root(), "Button", {200, 100}, {}, Render::Color::White());
    image.SetSprite("button_normal");
    auto& button = image.GetNode().AddComponent<Button>();
    button.SetTransition(Transition::SpriteSwap);
    Render::SpriteLibrary& sprites = ui.GetGraphics().Sprites();
    button.SetPressedSprite(sprites.Get("button_pressed"));
    // The pointer stays down until Release, so the pressed sprite can be exchanged while it is
    // showing. The image must follow at once, without a new press.
    ui.Press("/UI/Button");
    EXPECT_EQ(image.ActiveSprite(), sprites.Get("button_pressed"));
    button.SetPressedSprite(sprites.Get("button_gold"));
    EXPECT_EQ(image.ActiveSprite(), sprites.Get("button_gold"));
    ui.Release("/UI/Button");
    // The swap covers the image's own sprite and does not overwrite it, so the release brings
    // button_normal back.
    EXPECT_EQ(image.ActiveSprite(), sprites.Get("button_normal"));
    button.SetDisabledSprite(sprites.Get("button_grey"));
    // No frame is run after this: losing interactability is enough to swap the sprite.
    button.SetInteractable(false);
    EXPECT_EQ(image.ActiveSprite(), sprites.Get("button_grey"));
}

TEST_F(EventSystemTest, DragEventsAndDropReachTheirHandlers) {
    Image& source = Box(ui.Root(), "Source", {100, 100}, {-200, 0}, Render::Color::White());
    Image& target = Box(ui.Root(), "Target", {100, 100}, {200, 0}, Render::Color::White());
    auto& from = source.GetNode().AddComponent<Recorder>();
    auto& to = target.GetNode().AddComponent<Recorder>();
    // The squares' centres lie at x 160 and 560, so a drag by 400 in 4 steps of 100 ends on the
    // target. The first step both begins the drag and moves it, hence four drag entries after the
    // begin.
    ui.Drag("/UI/Source", {400, 0}, 4);
    EXPECT_EQ(from.events, (std::vector<std::string>{"down", "begin 0", "drag", "drag", "drag", "drag", "up", "end"}))
        << "released away from the source: no click, the drop goes to what is under the pointer";
    // The two recorders keep separate lists, so the moment of the drop relative to the source's up
    // and end is not checked.
    EXPECT_EQ(to.events, (std::vector<std::string>{"drop"}));
}

TEST_F(EventSystemTest, DisabledEventSystemRoutesNothing) {
    Image& image = Box(ui.Root(), "Button", {200, 100}, {}, Render::Color::White());
    auto& button = image.GetNode().AddComponent<Button>();
    int clicks = 0;
    auto subscription = button.OnClick().AddListener([&] { ++clicks; });
    ui.Events().SetEnabled(false);
    ui.Click("/UI/Button");
    EXPECT_EQ(clicks, 0);
    ui.Events().SetEnabled(true);
    // Off for the rest of this frame only: the next frame's click goes through.
    ui.Events().DisableForRestOfFrame();
    EXPECT_FALSE(ui.Events().Enabled());
    ui.Click("/UI/Button");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace UI::Testing
