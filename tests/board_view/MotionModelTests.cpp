#include <gtest/gtest.h>

#include "board_view/BaseElementView.h"

namespace Tidewell::Testing {
namespace {

TEST(MotionModel, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace Tidewell::Testing
