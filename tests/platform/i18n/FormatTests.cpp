/*
 * Checks that Format fills numbered placeholders from its arguments and hands back the text
 * unchanged when it cannot.
 */
#include "platform/i18n/Format.h"

#include <gtest/gtest.h>

#include <string>

namespace I18n {
namespace {

TEST(Format, FillsNumberedPlaceholdersInAnyOrder) {
    EXPECT_EQ(Format("{0}d. {1}h.", 2, 5), "2d. 5h.");
    EXPECT_EQ(Format("#{1} place, {0} points", 120, 3), "#3 place, 120 points");
    EXPECT_EQ(Format("User_{0}", std::string("2_CD")), "User_2_CD");
    EXPECT_EQ(Format("{0} {0}", "x"), "x x");
    EXPECT_EQ(Format("no placeholders", 1), "no placeholders");
}

// One bad placeholder leaves the whole text alone, even a valid {0} after it. {2} is bad because
// two arguments cover only 0 and 1.
TEST(Format, ABadFormatComesBackUnformatted) {
    for (const char* text : {"{0", "{2}", "{x}", "}{", "{0:zz}", "<color=red>{}</color>{0}"}) {
        EXPECT_EQ(Format(text, 1, 2), text);
    }
    EXPECT_EQ(Format("{0} stays without arguments"), "{0} stays without arguments");
}

}  // namespace
}  // namespace I18n
