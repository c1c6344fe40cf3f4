#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Log, NumberedPlaceholdersAndLevels) {
    LogCapture capture(LogLevel::Info);
    Log::SetConsole(false);
    Log::Info("Downloading {0} of {1}", "a.zip", 3);
    Log::Debug("hidden {0}", 1);
    Log::Error("Unable to load user state: {0}", std::string("bad"));
    Log::Warning("broken {0} {1}", 1);  // too few arguments: kept as written
    Log::SetConsole(true);
    const std::vector<std::string> expected = {"Downloading a.zip of 3", "Unable to load user state: bad",
                                               "broken {0} {1}"};
    EXPECT_EQ(capture.Lines(), expected);
}

}  // namespace Engine
