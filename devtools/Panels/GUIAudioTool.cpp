#include "devtools/Panels/GUIAudioTool.h"

#include <algorithm>

#include <imgui.h>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Node.h"
#include "platform/imgui/GuiLayer.h"
#include "platform/render/Graphics.h"

namespace Tidewell::DevTools {

void GUIAudioTool::Start() {
    Render::Graphics* graphics = Render::Graphics::Current();
    const float height = graphics != nullptr ? static_cast<float>(graphics->GetRenderer().Height()) : 0.0F;
    _fontScale = static_cast<float>(static_cast<int>(std::max(height / 1366.0F, 1.0F) * _fontSize)) / _fontSize;
}

void GUIAudioTool::Update() {
    // The pass stands only while the inspector is on: a layer with no pass lets unchanged frames go undrawn.
    const bool wanted = _player != nullptr && _player->UseAudioTool;
    if (wanted == _pass.Connected()) return;
    if (!wanted) {
        _pass.Disconnect();
        _lines.clear();
        return;
    }
    if (Gui::GuiLayer* layer = Gui::GuiLayer::Current())
        _pass = layer->AddPass("sound inspector", [this] {
            if (IsActiveAndEnabled()) OnGUI();
        });
}

void GUIAudioTool::OnDestroy() { _pass.Disconnect(); }

void GUIAudioTool::OnGUI() {
    _lines.clear();
    if (_player == nullptr || !_player->UseAudioTool) return;
    const std::vector<Sound::AudioSource*> sources = GetNode().GetComponents<Sound::AudioSource>();
    if (sources.size() != _componentsCount) {
        _sources.assign(sources.begin(), sources.end());
        _componentsCount = sources.size();
    }
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 700, io.DisplaySize.y - 600));
    ImGui::SetNextWindowSize(ImVec2(700, 600));
    ImGui::SetNextWindowBgAlpha(0.35F);
    ImGui::Begin("##sounds", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::SetWindowFontScale(_fontSize * _fontScale / (ImGui::GetFont()->FontSize * io.FontGlobalScale));
    for (const auto& ref : _sources) {
        Sound::AudioSource* source = ref.Get();
        if (source == nullptr || !source->Enabled()) continue;
        _lines.push_back(source->Clip() != nullptr ? source->Clip()->Name() : std::string());
        ImGui::TextUnformatted(_lines.back().c_str());
    }
    ImGui::End();
}

}  // namespace Tidewell::DevTools
