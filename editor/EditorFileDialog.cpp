/*
 * Holds one file request at a time and draws it on each frame while it is open. Show stores the
 * request, Render edits the path, and both buttons end in Finish, which closes the dialog and
 * calls the stored answer.
 */
#include "editor/EditorFileDialog.h"

#include <imgui.h>

#include "platform/engine/Files.h"
#include "platform/imgui/GuiLayer.h"

namespace Tidewell::LevelEditor {

void EditorFileDialog::Show(std::string title, std::filesystem::path folder, std::string path,
                            std::vector<std::string> extensions, Answer answer) {
    _open = true;
    _title = std::move(title);
    _folder = std::move(folder);
    _path = std::move(path);
    _extensions = std::move(extensions);
    _answer = std::move(answer);
}

void EditorFileDialog::Finish(const std::string& path) {
    _open = false;
    // The callback is moved out and the member cleared before the call, so an answer may itself
    // call Show without losing the new callback.
    Answer answer = std::move(_answer);
    _answer = nullptr;
    if (answer) answer(path);
}

void EditorFileDialog::Confirm() { Finish(_path); }
void EditorFileDialog::Cancel() { Finish({}); }

void EditorFileDialog::Render() {
    if (!_open) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x / 2, screen.y / 2), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
    ImGui::SetNextWindowSize(ImVec2(std::min(560.0F, screen.x - 20), 360));
    // The part after ### is the window's whole identity, so a changing title still means the same
    // window.
    ImGui::Begin((_title + "###fileDialog").c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoResize);
    ImGui::SetNextItemWidth(-1);
    Gui::InputText("##path", _path);
    ImGui::BeginChild("##files", ImVec2(0, 230), true);
    // The folder is listed again on each frame; if that fails the list stays empty and a path can
    // still be typed.
    if (auto files = Engine::Files::ListFiles(_folder)) {
        for (const std::string& name : files.Value()) {
            bool listed = false;
            // For "level1.json" and ".json" the ending is compared from 11 - 5 = 6. A name that is
            // nothing but the extension is not listed.
            for (const auto& extension : _extensions)
                listed = listed || (name.size() > extension.size() &&
                                    name.compare(name.size() - extension.size(), extension.size(), extension) == 0);
            if (listed && ImGui::Selectable(name.c_str())) _path = (_folder / name).string();
        }
    }
    ImGui::EndChild();
    const bool ok = ImGui::Button("OK", ImVec2(100, 0));
    ImGui::SameLine();
    const bool cancel = ImGui::Button("Отмена", ImVec2(100, 0));
    ImGui::End();
    // Answered after End, so the callback does not run inside this window.
    if (ok) Confirm();
    else if (cancel) Cancel();
}

}  // namespace Tidewell::LevelEditor
