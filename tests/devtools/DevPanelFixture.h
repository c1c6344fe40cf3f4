#pragma once
// The developer panels in the real scenes, driven as a tester's pointer would: the pointer is moved over the
// screen until the interface reports the control of a label under it, then clicked there. Frames are drawn
// off screen; shots go to the branch's folder of screenshots as well as the test's.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Startup/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "tests/support/Shots.h"

namespace Tidewell::Testing {

// Where the control labelled `label` (in any window; under the id `scope` when given) takes the pointer; none
// when it is not drawn.
inline std::optional<Render::Vector2> FindControl(Application& app, const std::string& label,
                                                  const char* scope = nullptr) {
    Render::Input& input = app.Graphics().GetInput();
    const int width = app.Graphics().GetRenderer().Width(), height = app.Graphics().GetRenderer().Height();
    for (int y = 6; y < height; y += 10) {
        for (int x : {12, 40, 90, 160, 250, 360, 415, 470, 530, 580, 690}) {
            if (x >= width) continue;
            input.InjectPointerMove({static_cast<float>(x), static_cast<float>(y)});
            app.GetRuntime().RunFrames(1);
            ImGuiContext& g = *ImGui::GetCurrentContext();
            if (g.HoveredId == 0) continue;
            for (ImGuiWindow* window : g.Windows)
                if (window->WasActive &&
                    (scope == nullptr ? window->GetID(label.c_str())
                                      : ImHashStr(label.c_str(), 0, window->GetID(scope))) == g.HoveredId)
                    return Render::Vector2{static_cast<float>(x), static_cast<float>(y)};
        }
    }
    return std::nullopt;
}

// Clicks the control; false when it is not on the screen.
inline bool ClickControl(Application& app, const std::string& label) {
    const auto at = FindControl(app, label);
    if (!at) return false;
    app.Graphics().GetInput().InjectClick(*at);
    app.GetRuntime().RunFrames(3);
    return true;
}

inline bool WindowShown(const char* name) {
    ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window != nullptr && window->WasActive;
}

inline void Shot(Application& app, const std::string& name, std::string_view kind = "devpanels") {
    ASSERT_TRUE(app.SaveScreenshot(ShotsFolder(kind) / name)) << name;
}

}  // namespace Tidewell::Testing
