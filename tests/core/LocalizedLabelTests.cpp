/*
 * Starts the whole application on virtual time with Russian stored as the language, and checks
 * that a label which already has its text shows a different, non-empty one a frame after the
 * translating component joins its node.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <filesystem>

#include "core/Localization/LocalizationService.h"
#include "core/Localization/LocalizedText.h"
#include "core/Startup/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Label.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

TEST(LocalizedLabel, AnInterfaceLabelIsTranslatedFromItsOwnText) {
    const TestKit::TempFolder data{"label"};
    Engine::Log::SetConsole(false);
    {
        ApplicationOptions options;
        options.DataFolder = data;
        options.AssetsFolder = TIDEWELL_ASSETS_DIR;
        options.Timing = Engine::TimingMode::Virtual;
        Application app(options);
        app.Preferences().SetString(Localization::LocalizationService::PreferencesKey, "ru");
        app.Start();
        app.GetRuntime().RunFrames(4);  // the catalog is loaded when the project starts
        auto& node = app.GetRuntime().Scenes().PersistentScene().CreateNode("Label");
        auto& label = node.AddComponent<UI::Label>();
        label.SetText("Loading...");
        node.AddComponent<Localization::LocalizedText>();
        app.GetRuntime().Step();
        // No wording is expected here, so the catalog may be reworded freely; the check for empty
        // text is needed because an empty string differs from the source too.
        EXPECT_NE(label.Text(), "Loading...");
        EXPECT_FALSE(label.Text().empty());
    }
    Localization::LocalizationService::ResetState();
    Engine::Log::SetConsole(true);
}

}  // namespace
}  // namespace Tidewell
