/*
 * Parses markup strings and compares the resulting runs, whole and in order, with lists put
 * together from small builder functions. The builders nest: one makes a run, others set an
 * attribute on it, so an expected run carries just the attributes named in its case. A large table
 * covers the tags, and separate tests cover styles, inserted alpha tags and the plain mode of
 * TextBlock.
 */
#include "platform/richtext/Parser.h"
#include "platform/richtext/TextBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RichText {
namespace {

// Small builders so each case reads like the runs it expects.
Run T(std::string text) {
    Run run;
    run.text = std::move(text);
    return run;
}
Run Sprite(std::string name) {
    Run run;
    run.kind = Run::Kind::Sprite;
    run.sprite = std::move(name);
    return run;
}
Run Break() {
    Run run;
    run.kind = Run::Kind::LineBreak;
    return run;
}
Run Colored(Run run, int r, int g, int b, int a = 255) {
    run.color = Render::Color::FromBytes(r, g, b, a);
    return run;
}
// Alpha is kept apart from the alpha inside a colour. A run without an alpha tag has no value
// here, which is not the same as having 1.
Run Alpha(Run run, float alpha) {
    run.alpha = alpha;
    return run;
}
// A relative value is a factor of the label's size, so 120% is 1.2 and 1.5em is 1.5; otherwise it
// is in label units.
Run Sized(Run run, float value, bool relative) {
    run.size = {value, relative};
    return run;
}
Run At(Run run, float value, bool fraction = true) {
    run.position = Position{value, fraction};
    return run;
}
Run Aligned(Run run, Render::TextAlign align) {
    run.align = align;
    return run;
}

// Serves the failure messages; the comparison itself is made on the runs. Attributes left at their
// defaults are not printed. Sizes end in x when relative and in u when in units.
std::string Describe(const std::vector<RichText::Run>& runs) {
    std::string text;
    for (const Run& run : runs) {
        text += run.kind == Run::Kind::Text     ? "[" + run.text + "]"
                : run.kind == Run::Kind::Sprite ? "{" + run.sprite + "}"
                                                : "/";
        if (run.color)
            text += " c" + std::to_string(run.color->ToBytes().r) + "," + std::to_string(run.color->ToBytes().g) + "," +
                    std::to_string(run.color->ToBytes().b) + "," + std::to_string(run.color->ToBytes().a);
        if (run.alpha) text += " a" + std::to_string(*run.alpha);
        if (!(run.size == Size{})) text += " s" + std::to_string(run.size.value) + (run.size.relative ? "x" : "u");
        if (run.position) text += " p" + std::to_string(run.position->value);
        if (run.align) text += " al" + std::to_string(static_cast<int>(*run.align));
        text += "; ";
    }
    return text;
}

TEST(ParserTest, TagsBecomeRuns) {
    using Render::TextAlign;
    struct Case {
        std::string markup;
        // The namespace is spelled out because a test body is a member of a class derived from
        // testing::Test, whose own Run method hides the type of that name.
        std::vector<RichText::Run> runs;
    };
    // Hex pairs become bytes: #ff4f58 is 255, 79, 88 and opaque, while the fourth pair of
    // #40D8FF80 gives an alpha of 128. Colours nest, so closing the blue brings red back for "c".
    // A pos tag applies to the text or sprite after it; with nothing after it, as in the last
    // case, it yields no run. A tag whose value cannot be read stays in the text letter by letter.
    // Neighbouring text with equal attributes joins: the two red spans become one "xy".
    const Case cases[] = {
        {"plain", {T("plain")}},
        {"", {}},
        {"You will lose <color=red>a star!</color>", {T("You will lose "), Colored(T("a star!"), 255, 0, 0)}},
        {"<color=#ff4f58>points!</color> left", {Colored(T("points!"), 255, 79, 88), T(" left")}},
        {"<color=#40D8FF80>x</color>", {Colored(T("x"), 64, 216, 255, 128)}},
        {"<color=\"#4591d7\">Gulls</color>", {Colored(T("Gulls"), 69, 145, 215)}},
        {"<COLOR=Red>x</Color>", {Colored(T("x"), 255, 0, 0)}},
        {"<color=red>a<color=blue>b</color>c</color>d",
         {Colored(T("a"), 255, 0, 0), Colored(T("b"), 0, 0, 255), Colored(T("c"), 255, 0, 0), T("d")}},
        {"+5 <sprite name=coin>", {T("+5 "), Sprite("coin")}},
        {"<sprite name=\"check_mark\"> done", {Sprite("check_mark"), T(" done")}},
        {"<color=red><sprite name=heart></color>", {Colored(Sprite("heart"), 255, 0, 0)}},
        {"Armor<pos=85%>3", {T("Armor"), At(T("3"), 0.85f)}},
        {"a<pos=40>b", {T("a"), At(T("b"), 40, false)}},
        {"<pos=10%><sprite name=coin>", {At(Sprite("coin"), 0.1f)}},
        {"<size=120%>Big</size> small", {Sized(T("Big"), 1.2f, true), T(" small")}},
        {"<size=7>+5</size>", {Sized(T("+5"), 7, false)}},
        {"<size=1.5em>x", {Sized(T("x"), 1.5f, true)}},
        {"<alpha=#00>hid<alpha=#ff>den", {Alpha(T("hid"), 0), Alpha(T("den"), 1)}},
        {"<align=\"center\">mid</align>", {Aligned(T("mid"), TextAlign::Center)}},
        {"<align=right>r", {Aligned(T("r"), TextAlign::Right)}},
        // Closings end their own kind, whatever opened since.
        {"<align=\"center\"><size=120%>Title</align></size>\nBody",
         {Aligned(Sized(T("Title"), 1.2f, true), TextAlign::Center), Break(), T("Body")}},
        {"one\ntwo", {T("one"), Break(), T("two")}},
        {"one\\ntwo", {T("one"), Break(), T("two")}},
        {"a\r\nb", {T("a"), Break(), T("b")}},
        // Shown as written.
        {"<b>bold</b>", {T("<b>bold</b>")}},
        {"a < b and c > d", {T("a < b and c > d")}},
        {"<color=nonsense>x", {T("<color=nonsense>x")}},
        {"<color=#12345>x", {T("<color=#12345>x")}},
        {"<size=big>x", {T("<size=big>x")}},
        {"<alpha=#0>x", {T("<alpha=#0>x")}},
        {"<sprite>x", {T("<sprite>x")}},
        {"<sprite name=\"open>x", {T("<sprite name=\"open>x")}},
        {"<<color=red>x", {T("<"), Colored(T("x"), 255, 0, 0)}},
        {"tail <", {T("tail <")}},
        {"back\\slash", {T("back\\slash")}},
        // Closings with nothing to close vanish; tags that change nothing do not split the text.
        {"x</color>y</size>", {T("xy")}},
        {"<color=red>x</color><color=red>y</color>", {Colored(T("xy"), 255, 0, 0)}},
        {"<pos=50%>", {}},
    };
    for (const Case& c : cases) {
        const auto runs = Parse(c.markup);
        EXPECT_EQ(runs, c.runs) << c.markup << "\n got:      " << Describe(runs) << "\n expected: " << Describe(c.runs);
    }
}

TEST(ParserTest, StylesExpandFromTheTable) {
    StyleTable styles;
    styles.Add("gold", "<color=#FFC800><size=110%>", "</size></color>");
    // Built on "gold": its opening and closing text hold that style's tags, so what an expansion
    // produces has to be expanded again. The brackets fall inside the gold span and take its
    // colour and size.
    styles.Add("Outer", "<style=gold>[", "]</style>");
    EXPECT_EQ(
        Parse("Collect <style=gold>3 more</style> moves", &styles),
        (std::vector<RichText::Run>{T("Collect "), Sized(Colored(T("3 more"), 255, 200, 0), 1.1f, true), T(" moves")}));
    // Names match whatever their case: OUTER finds the entry added as Outer.
    EXPECT_EQ(Parse("<style=OUTER>x</style>", &styles),
              (std::vector<RichText::Run>{Sized(Colored(T("[x]"), 255, 200, 0), 1.1f, true)}));
    // Unknown styles, and styles without a table, are ignored, their closings too.
    EXPECT_EQ(Parse("a<style=silver>b</style>c", &styles), (std::vector<RichText::Run>{T("abc")}));
    EXPECT_EQ(Parse("<style=gold>x</style>"), (std::vector<RichText::Run>{T("x")}));
    // A style naming itself stops expanding.
    styles.Add("loop", "<style=loop>", "");
    // The opening text holds the style itself, so unlimited expansion would not finish; the text
    // after the tag must still come out.
    EXPECT_EQ(Parse("<style=loop>z", &styles), (std::vector<RichText::Run>{T("z")}));
}

TEST(ParserTest, AlphaTagsInsertedByCharacterKeepTheText) {
    // A caption shown a fragment at a time: tags inserted at plain-text positions 0, 6 and 11.
    const auto runs = Parse("<alpha=#00>Tap the<alpha=#ff> ship<alpha=#00> to go");
    EXPECT_EQ(PlainText(runs), "Tap the ship to go");
    // These tags have no closing: the next alpha tag replaces the last, and each change starts a
    // new run.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, " ship");
    EXPECT_EQ(runs[1].alpha, 1.0f);
    // PlainText leaves sprites out and writes a line break as a newline.
    EXPECT_EQ(PlainText(Parse("a<sprite name=x>\nb")), "a\nb");
}

// What a player typed shows as typed: a plain block reads no tag, and switching back parses again.
TEST(TextBlock, PlainTextReadsNoTags) {
    TextBlock block;
    block.SetMarkup("<color=#ff0000>Bob</color>\n<sprite name=x>");
    block.SetPlain(true);
    // Tags become literal text, but the newline still splits the text into two runs with a break
    // between them.
    EXPECT_EQ(block.Runs(),
              (std::vector<RichText::Run>{T("<color=#ff0000>Bob</color>"), Break(), T("<sprite name=x>")}));
    // The markup is not given again, so the block has to keep the string as written, not just the
    // runs made from it.
    block.SetPlain(false);
    EXPECT_EQ(block.Runs(), (std::vector<RichText::Run>{Colored(T("Bob"), 255, 0, 0), Break(), Sprite("x")}));
}

}  // namespace
}  // namespace RichText
