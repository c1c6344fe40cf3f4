/*
 * Checks the easing curves against a table of expected numbers: each row becomes one test that
 * samples Evaluate at both ends, at three inner points and beyond the ends. The ends must match
 * exactly, the inner points within a small tolerance. A separate test pins the default curve.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace Tween {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // Expected results at a quarter, half and three quarters of the way. They may leave 0..1:
    // InBack is about -0.064 at 0.25 and OutBack about 1.088 at 0.5.
    double at25, at50, at75;
};

// Values of the standard formulas, computed apart from this code.
const EaseCase EaseCases[] = {
    {"Linear", Ease::Linear, 0.25, 0.5, 0.75},
    {"InSine", Ease::InSine, 0.0761204674887, 0.292893218813, 0.617316567635},
    {"OutSine", Ease::OutSine, 0.382683432365, 0.707106781187, 0.923879532511},
    {"InOutSine", Ease::InOutSine, 0.146446609407, 0.5, 0.853553390593},
    {"InQuad", Ease::InQuad, 0.0625, 0.25, 0.5625},
    {"OutQuad", Ease::OutQuad, 0.4375, 0.75, 0.9375},
    {"InOutQuad", Ease::InOutQuad, 0.125, 0.5, 0.875},
    {"InCubic", Ease::InCubic, 0.015625, 0.125, 0.421875},
    {"OutCubic", Ease::OutCubic, 0.578125, 0.875, 0.984375},
    {"InOutCubic", Ease::InOutCubic, 0.0625, 0.5, 0.9375},
    {"InQuart", Ease::InQuart, 0.00390625, 0.0625, 0.31640625},
    {"OutQuart", Ease::OutQuart, 0.68359375, 0.9375, 0.99609375},
    {"InOutQuart", Ease::InOutQuart, 0.03125, 0.5, 0.96875},
    {"InQuint", Ease::InQuint, 0.0009765625, 0.03125, 0.2373046875},
    {"OutQuint", Ease::OutQuint, 0.7626953125, 0.96875, 0.9990234375},
    {"InOutQuint", Ease::InOutQuint, 0.015625, 0.5, 0.984375},
    {"InExpo", Ease::InExpo, 0.00552427172802, 0.03125, 0.176776695297},
    {"OutExpo", Ease::OutExpo, 0.823223304703, 0.96875, 0.994475728272},
    {"InOutExpo", Ease::InOutExpo, 0.015625, 0.5, 0.984375},
    {"InBack", Ease::InBack, -0.0641365625, -0.0876975, 0.1825903125},
    {"OutBack", Ease::OutBack, 0.8174096875, 1.0876975, 1.0641365625},
    {"InOutBack", Ease::InOutBack, -0.09968184375, 0.5, 1.09968184375},
    {"InElastic", Ease::InElastic, -0.00552427172802, -0.015625, 0.0883883476483},
    {"OutElastic", Ease::OutElastic, 0.911611652352, 1.015625, 1.00552427173},
    {"InOutElastic", Ease::InOutElastic, 0.0119694444237, 0.5, 0.988030555576},
    {"InBounce", Ease::InBounce, 0.02734375, 0.234375, 0.52734375},
    {"OutBounce", Ease::OutBounce, 0.47265625, 0.765625, 0.97265625},
    {"InOutBounce", Ease::InOutBounce, 0.1171875, 0.5, 0.8828125},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, FollowsTheStandardFormula) {
    // The exact ends matter for curves whose formula misses them: 2^(10t - 10) gives the InExpo
    // row (2^-7.5 = 0.00552 at 0.25) but 2^-10 rather than 0 at t = 0.
    const EaseCase& c = GetParam();
    // The ends are exact, so a tween lands exactly on its end value.
    EXPECT_EQ(Evaluate(c.ease, 0), 0.0);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.0);
    // The table keeps about twelve significant digits, so 1e-9 leaves room for its rounding.
    EXPECT_NEAR(Evaluate(c.ease, 0.25), c.at25, 1e-9);
    EXPECT_NEAR(Evaluate(c.ease, 0.5), c.at50, 1e-9);
    EXPECT_NEAR(Evaluate(c.ease, 0.75), c.at75, 1e-9);
    // Outside 0..1 it holds the ends.
    EXPECT_EQ(Evaluate(c.ease, -0.5), 0.0);
    EXPECT_EQ(Evaluate(c.ease, 1.5), 1.0);
}

// The row's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTest, ::testing::ValuesIn(EaseCases),
                         [](const ::testing::TestParamInfo<EaseCase>& test) { return std::string(test.param.name); });

TEST(EaseDefaultTest, IsOutQuad) { EXPECT_EQ(DefaultEase, Ease::OutQuad); }

}  // namespace
}  // namespace Tween
