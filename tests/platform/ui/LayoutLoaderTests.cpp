/*
 * Writes layout files into a temporary folder, instantiates them under the harness root and checks
 * the trees, bound members and error texts. A JSON file becomes a cached template, then nodes and
 * components whose members are resolved from paths to nodes of the same tree; after that the tree
 * wakes. Two view classes supply members to bind, and small functions insert a test's settings
 * into otherwise fixed JSON. Failures come back as a result carrying an error, so the tests check
 * the result before they use its root.
 */
#include "UiTestSupport.h"

#include "platform/engine/Log.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

#include <string>
#include <vector>

namespace UI::Testing {
namespace {

// A view as the game writes one: members by name, a setting, and a record of what it saw on waking.
class ConfirmView : public Engine::Component {
public:
    LayoutMember<Button> _closeButton;
    LayoutMember<Label> _title;
    LayoutMember<Button> _okButton;
    std::vector<LayoutMember<Image>> _stars;
    // A ComponentRef may stay empty, while a LayoutMember that is left out makes the instantiation
    // fail. It may also point outside the tree, which the copy test uses.
    ComponentRef<Engine::Node> _content;
    std::string message;
    // A key in the file that matches no field of the component is refused as an unknown setting,
    // so a new member that layouts should set needs an entry here. The flags below are no settings
    // and are not listed.
    JSON_FIELDS(_closeButton, _title, _okButton, _stars, _content, message)

    bool sawMembersOnAwake = false;
    bool injectedBeforeAwake = false;
    bool injected = false;

protected:
    // Takes the value of injected at this moment. A hook that ran too late would still set
    // injected, but injectedBeforeAwake would stay false and give it away.
    void Awake() override {
        sawMembersOnAwake = _closeButton && _title && _okButton;
        injectedBeforeAwake = injected;
    }
};

// A view with members inside records: a list of steps and a footer.
class StepsView : public Engine::Component {
public:
    // Text is required in each record and Arrow is optional. Errors name such a member by its
    // index, as in _steps[1].Text.
    struct Step {
        LayoutMember<Label> Text;
        ComponentRef<Image> Arrow;
        JSON_FIELDS(Text, Arrow)
    };
    struct Footer {
        LayoutMember<Button> Ok;
        JSON_FIELDS(Ok)
    };
    std::vector<Step> _steps;
    Footer _footer;
    JSON_FIELDS(_steps, _footer)
};

// Inserts the given settings into the StepsView as they are. Step1 has a Label but no Button, so
// it serves both as a good Text and as a wrong target for Ok.
std::string Steps(const std::string& members) {
    return R"({"name": "Steps", "components": {"StepsView": {)" + members + R"(}},
  "children": [
    {"name": "Step1", "components": {"Label": {"text": "One"}}},
    {"name": "Step2", "components": {"Label": {"text": "Two"}},
     "children": [{"name": "Arrow", "components": {"Image": {}}}]},
    {"name": "Ok", "components": {"Image": {}, "Button": {}}}
  ]})";
}

// Has no name of its own; the placement in Confirm calls it Frame. Content lists no components and
// no children, which makes it a place to add nodes and also a wrong target where an Image is
// wanted.
constexpr const char* WindowFrame = R"({
  "sizeDelta": [500, 400],
  "components": {"Image": {"sprite": "window_frame"}},
  "children": [
    {"name": "Title", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 60],
     "components": {"Label": {"text": "Title", "fontSize": 30}}},
    {"name": "CloseButton", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-30, -30], "sizeDelta": [50, 50],
     "components": {"Image": {"sprite": "close_button"}, "Button": {}}},
    {"name": "Content", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -100]}
  ]
})";

// The view's members are set by the test: Confirm(members) fills them in.
std::string Confirm(const std::string& members, const std::string& extraChildren = "") {
    // Places the frame with a new title and adds two stars to its empty Content. Member paths
    // start below ConfirmWindow, so they go through the placement's name, as in Frame/Title.
    return R"({
  "name": "ConfirmWindow", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
  "components": {"Image": {"color": "#00000080"}, "ConfirmView": {)" +
           members + R"(}},
  "children": [
    {"layout": "Layouts/WindowFrame", "name": "Frame", "anchoredPosition": [0, 50],
     "overrides": {
       "Title": {"components": {"Label": {"text": "Confirm"}}},
       "Content": {"children": [
         {"name": "Star1", "components": {"Image": {"sprite": "star"}}},
         {"name": "Star2", "components": {"Image": {"sprite": "star"}}}]}
     }},
    {"name": "Ok", "anchoredPosition": [0, -300], "sizeDelta": [200, 80], "components": {"Image": {}, "Button": {}}})" +
           extraChildren + R"(
  ]
})";
}

// Uses both ways to name a node: a path from the root, such as Frame/Content/Star1, and a bare
// name, Star2, which is looked up among the descendants.
const std::string GoodMembers =
    R"("_closeButton": "Frame/CloseButton", "_title": "Frame/Title", "_okButton": "Ok",
       "_stars": ["Frame/Content/Star1", "Star2"], "_content": "Frame/Content", "message": "Sure?")";

class LayoutLoaderTest : public ::testing::Test {
protected:
    // The harness takes the folder's path, so folder must be declared above ui to be built first.
    // The views are registered before a test instantiates anything, because a component type the
    // registry does not know is an error.
    LayoutLoaderTest() : ui(folder.Path()) {
        Engine::Log::SetConsole(false);
        ui.Registry().Register<ConfirmView>();
        ui.Registry().Register<StepsView>();
        folder.Write("Layouts/WindowFrame.json", WindowFrame);
    }

    TestKit::TempFolder folder{"ui"};
    UiHarness ui;
};

TEST_F(LayoutLoaderTest, GoodFileBuildsTheTreeWithNestedLayoutAndOverrides) {
    folder.Write("Layouts/ConfirmWindow.json", Confirm(GoodMembers));
    InstantiateOptions options;
    // The hook can already reach the view, so the components must have been made by the time it
    // runs.
    options.beforeActivate = [](Engine::Node& root) { root.GetComponent<ConfirmView>()->injected = true; };
    const LayoutResult result = ui.Loader().Instantiate("Layouts/ConfirmWindow", ui.Root(), options);
    ASSERT_TRUE(result) << result.Error();
    Engine::Node& root = *result.Root();
    EXPECT_EQ(root.Path(), "/UI/ConfirmWindow");
    EXPECT_TRUE(root.ActiveInHierarchy());

    auto* view = result.RootComponent<ConfirmView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->sawMembersOnAwake);
    EXPECT_TRUE(view->injectedBeforeAwake) << "the hook runs before the tree wakes";
    EXPECT_EQ(view->message, "Sure?");
    EXPECT_EQ(&view->_closeButton->GetNode(), root.Find("Frame/CloseButton"));
    EXPECT_EQ(view->_title->Text(), "Confirm") << "the override replaced the frame's title";
    ASSERT_EQ(view->_stars.size(), 2u);
    EXPECT_EQ(&view->_stars[1]->GetNode(), root.Find("Frame/Content/Star2")) << "a bare name finds a descendant";
    EXPECT_EQ(view->_content.Get(), root.Find("Frame/Content"));

    // The placed frame keeps its own settings and takes the placement's.
    Engine::Node* frame = root.Find("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetComponent<Image>()->SpriteSetting().Name(), "window_frame");
    auto* frameRect = frame->GetComponent<RectTransform>();
    // The width of 500 comes from the frame's file because the placement gives no size; the y of
    // 50 comes from the placement.
    EXPECT_FLOAT_EQ(frameRect->Size().x, 500);
    EXPECT_FLOAT_EQ(frameRect->AnchoredPosition().y, 50);
    // The alpha stands last in #00000080: 0x80 is 128.
    EXPECT_EQ(root.GetComponent<Image>()->GetColor().ToBytes().a, 128);

    // It works: the ok button is clicked by path.
    int clicks = 0;
    auto subscription = view->_okButton->OnClick().AddListener([&] { ++clicks; });
    ui.Click("/UI/ConfirmWindow/Ok");
    EXPECT_EQ(clicks, 1);
}

struct FailureCase {
    const char* name;
    std::string file;                   // Layouts/Bad.json
    // Fragments that must all occur in the one error text; their order is not checked.
    std::vector<std::string> expected;  // in the error
};

class LayoutFailureTest : public LayoutLoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LayoutFailureTest, FailsWithOneClearError) {
    const FailureCase& c = GetParam();
    folder.Write("Layouts/Bad.json", c.file);
    // Both loop files are written for each case, though just the LayoutCycle row reaches them.
    // They place each other, so following them without a check would never end.
    folder.Write("Layouts/LoopA.json", R"({"children": [{"layout": "Layouts/LoopB"}]})");
    folder.Write("Layouts/LoopB.json", R"({"children": [{"layout": "Layouts/LoopA"}]})");
    // Opened before the call, so that the error logged during it is caught.
    Engine::LogCapture log;
    const LayoutResult result = ui.Loader().Instantiate("Layouts/Bad", ui.Root());
    ASSERT_FALSE(result);
    // A failed result hands out no root, so a caller cannot go on with a half-made tree.
    EXPECT_EQ(result.Root(), nullptr);
    for (const std::string& part : c.expected)
        EXPECT_NE(result.Error().find(part), std::string::npos) << result.Error();
    EXPECT_TRUE(log.Contains(result.Error())) << "the failure is logged";
    // Nothing of the partial tree wakes, and it is gone after the frame.
    ui.Step();
    EXPECT_EQ(ui.Root().ChildCount(), 0u);
}

// A file without a name takes the last part of its layout path, hence Bad and Bad/Icon in the
// errors. Malformed has its stray comma on the third line of the text, which lets the reported
// line number be checked. A missing placed layout is reported with both the layout sought and the
// file that places it. In PaddingBeyondAnyScreen, -2147483648 + -1 lies below the smallest 32-bit
// int, so the range has to be checked before a group adds the two. Row names become test names and
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFailureTest,
    ::testing::Values(
        FailureCase{"Malformed", "{\n  \"name\": \"Bad\",\n  \"children\": [,]\n}", {"Layouts/Bad.json", "line 3"}},
        FailureCase{"MissingMember",
                    Confirm(R"("_closeButton": "Frame/CloseButton", "_title": "Frame/Title", "_okButton": "Nope")"),
                    {"Layouts/Bad.json", "ConfirmView", "_okButton", "no node at \"Nope\""}},
        FailureCase{"MemberNotSet",
                    Confirm(R"("_closeButton": "Frame/CloseButton", "_title": "Frame/Title")"),
                    {"Layouts/Bad.json", "member _okButton is not set"}},
        FailureCase{
            "WrongMemberKind",
            Confirm(R"("_closeButton": "Frame/CloseButton", "_title": "Frame/Title", "_okButton": "Frame/Title")"),
            {"Layouts/Bad.json", "_okButton", "\"Frame/Title\" has no UI::Button"}},
        FailureCase{
            "WrongKindInList",
            Confirm(
                R"("_closeButton": "Frame/CloseButton", "_title": "Frame/Title", "_okButton": "Ok", "_stars": ["Frame/Content"])"),
            {"_stars[0]", "has no UI::Image"}},
        FailureCase{"UnknownComponent",
                    R"({"children": [{"name": "Icon", "components": {"Imagee": {}}}]})",
                    {"Layouts/Bad.json", "Bad/Icon", "unknown component type \"Imagee\""}},
        FailureCase{"SettingOfTheWrongType",
                    R"({"components": {"Image": {"fillAmount": "full"}}})",
                    {"Layouts/Bad.json", "Image on \"Bad\"", "fillAmount"}},
        FailureCase{"MisspeltSetting",
                    R"({"components": {"Image": {"spirte": "coin"}}})",
                    {"Layouts/Bad.json", "Image on \"Bad\"", "unknown setting \"spirte\""}},
        FailureCase{"UnknownNodeKey", R"({"nmae": "Typo"})", {"Layouts/Bad.json", "unknown key \"nmae\""}},
        // The sums the layouts take of it would overflow.
        FailureCase{"PaddingBeyondAnyScreen",
                    R"({"components": {"VerticalLayoutGroup": {"padding": {"top": -2147483648, "bottom": -1}}}})",
                    {"Layouts/Bad.json", "VerticalLayoutGroup", "padding.top: -2147483648 is outside -100000..100000"}},
        FailureCase{"OverrideOfAMissingNode",
                    R"({"children": [{"layout": "Layouts/WindowFrame", "overrides": {"Titel": {}}}]})",
                    {"Layouts/Bad.json", "override \"Titel\"", "Layouts/WindowFrame"}},
        FailureCase{"MissingPlacedLayout",
                    R"({"children": [{"layout": "Layouts/Nowhere"}]})",
                    {"Layouts/Nowhere", "placed by Layouts/Bad.json"}},
        FailureCase{
            "LayoutCycle", R"({"children": [{"layout": "Layouts/LoopA"}]})", {"Layout cycle", "Layouts/LoopA"}}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST_F(LayoutLoaderTest, MembersInsideRecordsAndListsOfRecordsAreBound) {
    // The first record leaves Arrow out and the second sets it, so one list covers both forms.
    folder.Write(
        "Layouts/Steps.json",
        Steps(R"("_steps": [{"Text": "Step1"}, {"Text": "Step2", "Arrow": "Step2/Arrow"}], "_footer": {"Ok": "Ok"})"));
    const LayoutResult result = ui.Loader().Instantiate("Layouts/Steps", ui.Root());
    ASSERT_TRUE(result) << result.Error();
    auto* view = result.RootComponent<StepsView>();
    ASSERT_EQ(view->_steps.size(), 2u);
    EXPECT_EQ(view->_steps[0].Text->Text(), "One");
    EXPECT_FALSE(view->_steps[0].Arrow) << "an optional member may be left out";
    EXPECT_EQ(&view->_steps[1].Arrow->GetNode(), result.Root()->Find("Step2/Arrow"));
    EXPECT_EQ(&view->_footer.Ok->GetNode(), result.Root()->Find("Ok"));

    // The copy's nested members point into the copy.
    const LayoutResult copy = ui.Loader().Copy(*result.Root(), nullptr);
    ASSERT_TRUE(copy) << copy.Error();
    auto* copied = copy.RootComponent<StepsView>();
    // Both trees have a Step2. Comparing with the copy's own node tells a member that was bound
    // again from one that still points into the original.
    EXPECT_EQ(&copied->_steps[1].Text->GetNode(), copy.Root()->Find("Step2"));
    EXPECT_EQ(&copied->_footer.Ok->GetNode(), copy.Root()->Find("Ok"));
}

TEST_F(LayoutLoaderTest, NestedMembersAndSettingsFailNamingTheirPath) {
    struct Case {
        std::string members;
        std::string expected;
    };
    // In turn: a required member left out of the second record, a member whose target lacks the
    // wanted component, a misspelt key inside a list and an unknown key inside a single record.
    const Case cases[] = {
        {R"("_steps": [{"Text": "Step1"}, {"Arrow": "Step2/Arrow"}], "_footer": {"Ok": "Ok"})",
         "member _steps[1].Text is not set"},
        {R"("_steps": [], "_footer": {"Ok": "Step1"})", "member _footer.Ok: \"Step1\" has no UI::Button"},
        {R"("_steps": [{"Text": "Step1"}, {"Text": "Step2", "Arow": "Step2/Arrow"}], "_footer": {"Ok": "Ok"})",
         "unknown setting \"_steps[1].Arow\""},
        {R"("_steps": [], "_footer": {"Ok": "Ok", "Cancel": "Ok"})", "unknown setting \"_footer.Cancel\""},
    };
    for (const Case& c : cases) {
        folder.Write("Layouts/Steps.json", Steps(c.members));
        // Templates are kept under their layout's name and the cases share one name, so without
        // this a later case could still be given the file of an earlier one.
        ui.Loader().ClearCache();
        Engine::LogCapture log;
        const LayoutResult result = ui.Loader().Instantiate("Layouts/Steps", ui.Root());
        ASSERT_FALSE(result);
        // The match runs from the file through the component and its node to the member's path, so
        // these must follow each other in exactly this form.
        EXPECT_NE(result.Error().find("Layouts/Steps.json: StepsView on \"Steps\": " + c.expected), std::string::npos)
            << result.Error();
    }
}

// Ten small files, each placing the next ten times, describe ten billion nodes.
TEST_F(LayoutLoaderTest, PlacementsThatMultiplyPastTheLimitFailWithOneErrorNamingTheFile) {
    // Each file from L1 on holds one node plus ten placements of the file before it, which gives
    // 1, 11, 111, 1111, 11111 and 111111 nodes for L0 to L5. The error is expected to name L5, so
    // MaxNodes must lie between 11111 and 111110. A limit outside that range moves the failure to
    // another file, and the name expected below has to follow.
    folder.Write("Layouts/Chain/L0.json", R"({"name": "Leaf"})");
    for (int i = 1; i < 10; ++i) {
        std::string children;
        for (int k = 0; k < 10; ++k) {
            // The comma goes before each entry but the first, because JSON allows none after the
            // last.
            children +=
                std::string(k == 0 ? "" : ", ") + R"({"layout": "Layouts/Chain/L)" + std::to_string(i - 1) + R"("})";
        }
        folder.Write("Layouts/Chain/L" + std::to_string(i) + ".json", R"({"children": [)" + children + "]}");
    }
    // Captures at the Error level, so that lesser messages do not disturb the count of one line
    // below.
    Engine::LogCapture log(Engine::LogLevel::Error);
    const LayoutResult result = ui.Loader().Instantiate("Layouts/Chain/L9", ui.Root());
    ASSERT_FALSE(result);
    const std::string expected =
        "Layouts/Chain/L5.json: more than " + std::to_string(LayoutLoader::MaxNodes) + " nodes";
    EXPECT_NE(result.Error().find(expected), std::string::npos) << result.Error();
    // The error also names the layout that was asked for, although the limit is hit four
    // placements deeper.
    EXPECT_NE(result.Error().find("placed by Layouts/Chain/L9.json"), std::string::npos) << result.Error();
    EXPECT_EQ(log.Lines().size(), 1u);
    // No frame has run since the failure, unlike in the table of failure cases, so the root must
    // be without new children right away.
    EXPECT_EQ(ui.Root().ChildCount(), 0u);

    // Below the limit the placed trees are made in full.
    const LayoutResult smaller = ui.Loader().Instantiate("Layouts/Chain/L3", ui.Root());
    ASSERT_TRUE(smaller) << smaller.Error();
    EXPECT_EQ(smaller.Root()->ChildCount(), 10u);
    // L3 comes to 1111 nodes. L1 and L2 give no name and take that of their file, while L0 calls
    // itself Leaf, hence this path.
    EXPECT_NE(smaller.Root()->Find("L2/L1/Leaf"), nullptr);
}

TEST_F(LayoutLoaderTest, CopyOfALiveTreePointsIntoItselfAndKeepsRunTimeState) {
    folder.Write("Layouts/ConfirmWindow.json", Confirm(GoodMembers));
    const LayoutResult original = ui.Loader().Instantiate("Layouts/ConfirmWindow", ui.Root());
    ASSERT_TRUE(original) << original.Error();
    auto* view = original.RootComponent<ConfirmView>();
    // Changed after loading: a copy made from the template instead of the live components would
    // still say "Confirm".
    view->_title->SetText("Changed");
    // Fetched at run time and named nowhere in the layout file, so the copy can get it from the
    // live image and button but not from the template.
    const Render::SpritePtr made = ui.GetGraphics().Sprites().Get("avatar_42");
    view->_stars[0]->SetSprite(made);
    view->_okButton->SetPressedSprite(made);
    view->_content.Set(&ui.Root());  // a reference out of the tree

    // With no parent given, the copy becomes a sibling of its original.
    const LayoutResult copy = ui.Loader().Copy(*original.Root(), nullptr);
    ASSERT_TRUE(copy) << copy.Error();
    EXPECT_EQ(copy.Root()->Parent(), &ui.Root());
    auto* copied = copy.RootComponent<ConfirmView>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->message, "Sure?");
    EXPECT_EQ(&copied->_title->GetNode(), copy.Root()->Find("Frame/Title")) << "members point into the copy";
    EXPECT_EQ(copied->_title->Text(), "Changed");
    EXPECT_EQ(copied->_stars[0]->Sprite(), made);
    EXPECT_EQ(copied->_okButton->GetSpriteState().pressedSprite.Get(), made);
    EXPECT_EQ(copied->_content.Get(), &ui.Root()) << "references out of the tree keep their target";
    EXPECT_FALSE(copy.Root()->Find("Frame/CloseButton") == nullptr);
    EXPECT_FLOAT_EQ(copy.Root()->Find("Frame")->GetComponent<RectTransform>()->AnchoredPosition().y, 50);
}

// Never registered, so the loader has no way to make a second one.
class Unregistered : public Engine::Component {};

TEST_F(LayoutLoaderTest, CopyRefusesComponentsItCannotMake) {
    Engine::Node& node = RectTransform::CreateChild(ui.Root(), "Odd").GetNode();
    node.AddComponent<Unregistered>();
    Engine::LogCapture log;
    // The copy is refused as a whole and the error names the type; it is not made with the
    // component silently left out.
    const LayoutResult copy = ui.Loader().Copy(node, nullptr);
    ASSERT_FALSE(copy);
    EXPECT_NE(copy.Error().find("Unregistered is not a registered component"), std::string::npos) << copy.Error();
}

TEST_F(LayoutLoaderTest, TemplatesAreReadOnceAndInstantiatedAgain) {
    folder.Write("Layouts/ConfirmWindow.json", Confirm(GoodMembers));
    const TemplateResult first = ui.Loader().Load("Layouts/ConfirmWindow");
    ASSERT_TRUE(first) << first.Error();
    // Reading this text would fail, so a successful second Load proves that it came from the kept
    // template.
    folder.Write("Layouts/ConfirmWindow.json", "not json any more");
    const TemplateResult second = ui.Loader().Load("Layouts/ConfirmWindow");
    ASSERT_TRUE(second);
    // Equal handles: both loads share one template.
    EXPECT_EQ(first.Template(), second.Template());
    // Instantiating does not use the template up. It yields two separate trees side by side under
    // the same parent, even though both roots have the same name.
    const LayoutResult a = ui.Loader().Instantiate(*first.Template(), ui.Root());
    const LayoutResult b = ui.Loader().Instantiate(*first.Template(), ui.Root());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.Root(), b.Root());
    EXPECT_EQ(ui.Root().ChildCount(), 2u);
}

}  // namespace
}  // namespace UI::Testing
