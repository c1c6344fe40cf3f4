/*
 * Clicks, drags and types into widgets built in code, then checks their values, what they display
 * and which callbacks fired. The fixture gives each test its own harness, and its input accessor
 * feeds raw pointer, text and key events to that harness. Injected events are followed by a step
 * before their effect is read, whereas the harness's Click is read straight away.
 */
#include "UiTestSupport.h"

#include "platform/render/Input.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace UI::Testing {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    Render::Input& Input() { return ui.GetGraphics().GetInput(); }
    UiHarness ui;
};

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Image& box = Box(ui.Root(), "Toggle", {60, 60}, {}, Render::Color::White());
    Image& check = Box(box.GetNode(), "Check", {40, 40}, {}, Render::Color::White());
    auto& toggle = box.GetNode().AddComponent<Toggle>();
    // The toggle starts on, which is why the first click below turns it off.
    toggle.SetGraphic(&check);
    std::vector<bool> seen;
    auto subscription = toggle.OnValueChanged().AddListener([&](bool on) { seen.push_back(on); });
    ui.Click("/UI/Toggle");
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(check.RendererColor().a, 0);
    // The checkmark's renderer alpha is 0 at this point, and a click aimed at it must still turn
    // the toggle on.
    ui.Click("/UI/Toggle/Check");
    EXPECT_TRUE(toggle.IsOn()) << "a click on the checkmark reaches the toggle";
    EXPECT_FLOAT_EQ(check.RendererColor().a, 1);
    toggle.SetIsOnWithoutNotify(false);
    // Two clicks give two reports; the silent change just above must not add a third.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(WidgetTest, SliderFollowsThePointerAndShowsItsValue) {
    // A 400 wide bar at the centre (screen x 160..560) with a fill and a handle.
    RectTransform& bar = Element(ui.Root(), "Slider", {400, 40});
    bar.GetNode().AddComponent<Image>();
    RectTransform& area = RectTransform::CreateChild(bar.GetNode(), "Fill Area");
    // Both areas span the whole bar, so the value maps to the full 400 width, with no inset for
    // the 20 wide handle.
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    RectTransform& fill = RectTransform::CreateChild(area.GetNode(), "Fill");
    fill.SetSizeDelta({0, 0});
    RectTransform& handleArea = RectTransform::CreateChild(bar.GetNode(), "Handle Area");
    handleArea.SetAnchors({0, 0}, {1, 1});
    handleArea.SetSizeDelta({0, 0});
    RectTransform& handle = RectTransform::CreateChild(handleArea.GetNode(), "Handle");
    handle.SetSizeDelta({20, 0});
    auto& slider = bar.GetNode().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> seen;
    auto subscription = slider.OnValueChanged().AddListener([&](float v) { seen.push_back(v); });

    // The press lands away from the handle, which is still at the left end, and the value jumps to
    // it: (260 − 160) / 400 = 0.25.
    Input().InjectPointerDown({260, 640});
    ui.Step();
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-3f);
    Input().InjectPointerMove({460, 640});
    ui.Step();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f) << "no drag threshold for sliders";
    // The move and the release share one step. The pointer is far beyond the bar's right end at
    // 560, so the value is held at 1.
    Input().InjectPointerMove({900, 640});
    Input().InjectPointerUp({900, 640});
    ui.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1);
    slider.SetValue(0.5f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.5f);
    // The four reports are 0.25, 0.75, 1 and the 0.5 set from code, so SetValue notifies as
    // dragging does.
    EXPECT_EQ(seen.size(), 4u);

    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    // Whole numbers round 3.4 to 3, and on the new 0 to 10 range that is 3 / 10 = 0.3 normalised.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    EXPECT_NEAR(slider.NormalizedValue(), 0.3f, 1e-5f);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextUpToItsLimit) {
    Image& background = Box(ui.Root(), "Name", {300, 60}, {}, Render::Color::White());
    Label& text = Element(background.GetNode(), "Text", {280, 50}).GetNode().AddComponent<Label>();
    Label& placeholder = Element(background.GetNode(), "Placeholder", {280, 50}).GetNode().AddComponent<Label>();
    placeholder.SetText("Your name");
    auto& field = background.GetNode().AddComponent<InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(5);
    std::vector<std::string> ended;
    auto subscription = field.OnEndEdit().AddListener([&](const std::string& value) { ended.push_back(value); });
    ui.Step();
    EXPECT_TRUE(placeholder.Enabled());

    Input().InjectText("Typed");  // before focus: ignored
    ui.Step();
    EXPECT_EQ(field.Text(), "");
    ui.Click("/UI/Name");
    EXPECT_TRUE(field.IsFocused());
    Input().InjectText("Ёжик");
    ui.Step();
    // Four of the five characters are already used, so just the "o" fits and the rest is dropped;
    // the insertion is cut short, not refused outright.
    Input().InjectText("ok!");
    ui.Step();
    EXPECT_EQ(field.Text(), "Ёжикo") << "five characters, not bytes";
    // Backspace has to remove one whole character, and the label must follow the field's text.
    Input().InjectKeyPress(Render::Key::Backspace);
    ui.Step();
    EXPECT_EQ(field.Text(), "Ёжик");
    EXPECT_EQ(text.Text(), "Ёжик");
    EXPECT_FALSE(placeholder.Enabled());
    Input().InjectKeyPress(Render::Key::Return);
    ui.Step();
    EXPECT_FALSE(field.IsFocused());
    // Return reports the finished text once; the earlier typing and the backspace produce no
    // report of their own.
    EXPECT_EQ(ended, (std::vector<std::string>{"Ёжик"}));

    // Pressing elsewhere ends an edit too.
    ui.Click("/UI/Name");
    // The field covers x 210 to 510 and y 610 to 670, so this press falls well outside it.
    Input().InjectPointerDown({10, 10});
    Input().InjectPointerUp({10, 10});
    ui.Step();
    EXPECT_FALSE(field.IsFocused());
    // The second edit changed nothing, yet its end is still reported.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetTest, NativeSizeFollowsTheSprite) {
    Image& image = Box(ui.Root(), "Icon", {10, 10}, {}, Render::Color::White());
    image.SetSprite("play_button");  // a button-sized placeholder: 256×96
    // Setting the sprite leaves the 10×10 rectangle to be resized by this call.
    image.SetNativeSize();
    EXPECT_FLOAT_EQ(image.GetRectTransform()->Size().x, 256);
    EXPECT_FLOAT_EQ(image.GetRectTransform()->Size().y, 96);
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 256);
}

}  // namespace
}  // namespace UI::Testing
