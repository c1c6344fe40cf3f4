#include "devtools/Panels/FPSMeter.h"

#include <imgui.h>

#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/imgui/GuiLayer.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::DevTools {

namespace {
const UI::ComponentRegistration<FPSMeter> registration;
}  // namespace

void FPSMeter::Awake() { SetEnabled(false); }

void FPSMeter::OnEnable() {
    if (Gui::GuiLayer* layer = Gui::GuiLayer::Current())
        _pass = layer->AddPass("frame-rate meter", [this] {
            if (IsActiveAndEnabled()) OnGUI();
        });
}

void FPSMeter::OnDisable() { _pass.Disconnect(); }

void FPSMeter::Show() {
    SetEnabled(true);
    StartRoutine(CheckFPS());
}

Engine::Routine FPSMeter::CheckFPS() {
    while (IsActiveAndEnabled()) {
        const std::int64_t frames = Engine::Time::FrameCount();
        _fps = static_cast<int>(frames - _lastFrameCount);
        _lastFrameCount = frames;
        co_await Engine::WaitSeconds{1.0};
    }
}

void FPSMeter::OnGUI() {
    if (_fps != _lastFps || _cachedFpsString.empty()) {
        _lastFps = _fps;
        _cachedFpsString = std::to_string(_lastFps);
    }
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(5, io.DisplaySize.y - 25 - _fontSize), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##fps", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoBackground);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(_fontSize / (ImGui::GetFont()->FontSize * io.FontGlobalScale));
    ImGui::TextUnformatted(_cachedFpsString.c_str());
    ImGui::End();
}

}  // namespace Tidewell::DevTools
