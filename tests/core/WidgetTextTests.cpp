// The text and geometry utilities: case conversion, default user names, numeric name order, time spans,
// and mapping between node spaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/Localization/LocalizationService.h"
#include "core/Widgets/ChangeCase.h"
#include "core/Widgets/Helpers.h"
#include "core/Widgets/NumericStringComparer.h"
#include "core/Widgets/TimeSpanExt.h"
#include "core/Widgets/TransformExt.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Tidewell {
namespace {

using namespace std::chrono_literals;

// The lookups answer with their key text, so the localised forms show as written.
class WidgetTextTest : public ::testing::Test {
protected:
    void SetUp() override { Localization::LocalizationService::ResetState(); }
};

struct CaseRow {
    std::string input;
    std::string expected;
};

TEST_F(WidgetTextTest, CamelCaseToSnakeCase) {
    const std::vector<CaseRow> rows = {
        {"LevelId", "level_id"},
        {"ABC", "a_b_c"},
        {"levelId", "level_id"},
        {"", ""},
        {"X", "x"},
        {"Level2Id", "level2_id"},
        {"already_snake", "already_snake"},
        {"HTTPServer", "h_t_t_p_server"},
    };
    for (const auto& row : rows) EXPECT_EQ(ChangeCase::CamelCaseToSnakeCase(row.input), row.expected) << row.input;
}

TEST_F(WidgetTextTest, MakeDefaultUserName) {
    const std::vector<CaseRow> rows = {
        {"ab-12_cd", "User_2_CD"},  // the underscore is a word character and stays
        {"abc", "User_ABC"},        // fewer than four: all of them
        {"", "User_"},
        {"--..!!", "User_"},  // nothing but separators
        {"5f3a9c1e-77b2-4d1a", "User_4D1A"},
        {"user@mail.com", "User_LCOM"},
        {"игрок-7", "User_РОК7"},  // letters of every script change case, kept whole
        {"ёжик", "User_ЁЖИК"},
        {"αβγδε", "User_ΒΓΔΕ"},
        {"josé_ñu", "User_É_ÑU"},
        {"Ωmega-Straße", "User_RAßE"},  // ß has no one-letter capital and stays
        {"id-ǆ", "User_IDǄ"},           // a digraph takes its all-capital form
        {"日本語x", "User_日本語X"},    // scripts without case stay as they are
        {"ab\xD0", "User_AB\xD0"},      // a sequence cut short is kept, unchanged
    };
    for (const auto& row : rows) EXPECT_EQ(Helpers::MakeDefaultUserName(row.input), row.expected) << row.input;
}

struct OrderRow {
    std::string a;
    std::string b;
    int expected;  // sign of Compare(a, b)
};

TEST_F(WidgetTextTest, NumericStringComparerComparesLeadingNumbers) {
    const std::vector<OrderRow> rows = {
        {"2.png", "10.png", -1},
        {"10.png", "2.png", 1},
        {"7a", "7b", 0},
        {"007", "7", 0},
        {"a10", "a2", -1},  // no leading digits: ordinal
        {"3", "b", -1},
        {"", "1", -1},
        {"", "", 0},
        // beyond 32 bits: still by value, no overflow
        {"99999999999999999999x", "100000000000000000000", -1},
    };
    for (const auto& row : rows) {
        const int sign = NumericStringComparer::Compare(row.a, row.b);
        EXPECT_EQ(sign, row.expected) << row.a << " vs " << row.b;
    }
    std::vector<std::string> files = {"10.png", "1.png", "2.png", "frame.png"};
    std::sort(files.begin(), files.end(), NumericStringComparer{});
    EXPECT_EQ(files, (std::vector<std::string>{"1.png", "2.png", "10.png", "frame.png"}));
}

struct SpanRow {
    std::chrono::duration<double> span;
    std::string expected;
};

TEST_F(WidgetTextTest, FormatTime) {
    const std::vector<SpanRow> rows = {
        {24h + 1h + 30min, "1d. 30m."},  // hours part below 2: the minutes form
        {26h, "1d. 2h."},
        {3 * 24h + 23h + 59min, "3d. 23h."},
        {24h, "1d. 0m."},
        {45min + 3s, "45:03"},
        {5min + 9s, "05:09"},
        {0s, "00:00"},
        {59min + 59.9s, "59:59"},  // parts are truncated
        {1h, "1:00:00"},
        {2h + 5min + 9s, "2:05:09"},
        {23h + 59min + 59s, "23:59:59"},
        {-5s, "00:00"},
    };
    for (const auto& row : rows) EXPECT_EQ(TimeSpanExt::FormatTime(row.span), row.expected) << row.span.count();
}

class TransformExtTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    Engine::Scene* scene = nullptr;

    void SetUp() override {
        runtime.Scenes().RegisterScene("Test", [this](Engine::Scene& s) { scene = &s; });
        runtime.Scenes().LoadSceneAdditive("Test");
        runtime.Step();
    }
};

TEST_F(TransformExtTest, TransformToMapsPointsLikeTheNodesDo) {
    Engine::Node& a = scene->CreateNode("A");
    a.SetLocalPosition({10, 20, 0});
    a.SetLocalRotation(30);
    a.SetLocalScale({2, 3, 1});
    Engine::Node& from = a.CreateChild("From");
    from.SetLocalPosition({-4, 5, 1});
    from.SetLocalRotation(-75);
    from.SetLocalScale({0.5f, 1.5f, 2});
    Engine::Node& to = scene->CreateNode("To");
    to.SetLocalPosition({100, -50, 3});
    to.SetLocalRotation(120);
    to.SetLocalScale({4, 0.25f, 1});

    const Matrix4x4 map = TransformExt::TransformTo(from, to);
    for (Engine::Vector3 point : {Engine::Vector3{0, 0, 0}, Engine::Vector3{1, 0, 0}, Engine::Vector3{-7, 12, 2}}) {
        const Engine::Vector3 expected = to.InverseTransformPoint(from.TransformPoint(point));
        const Engine::Vector3 mapped = map.MultiplyPoint(point);
        EXPECT_NEAR(mapped.x, expected.x, 1e-3f);
        EXPECT_NEAR(mapped.y, expected.y, 1e-3f);
        EXPECT_NEAR(mapped.z, expected.z, 1e-3f);
    }
}

}  // namespace
}  // namespace Tidewell
