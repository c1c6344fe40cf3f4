/*
 * Keeps a level's tutorial steps in memory, edits them in a full-screen ImGui form and moves them
 * to and from JSON. Signals drive the storage: opening, saving and resetting act on the steps
 * together with the level, while starting a play parks them in a preference that a later signal
 * reads back. Render works directly on TutorialData and on the index of the shown step, so
 * whatever replaces or shortens the vector must leave that index usable, and references into it
 * must not outlive the change.
 */
#include "editor/LevelEditorTutorialFloatActions.h"

#include <algorithm>

#include <imgui.h>

#include "core/Tutorials/TutorialDataJsonConverter.h"
#include "editor/LevelEditorFiles.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/imgui/GuiLayer.h"
#include "platform/json/Json.h"

namespace Tidewell::LevelEditor {

LevelEditorTutorialFloatActions::LevelEditorTutorialFloatActions(
    LevelDataStorage& levelDataStorage, std::shared_ptr<Engine::PreferenceStore> preferences,
    std::shared_ptr<OpenEditorSignal> openEditorSignal, std::shared_ptr<OpenFileSignal> openFileSignal,
    std::shared_ptr<AutoSaveFileSignal> autoSaveFileSignal, std::shared_ptr<SaveFileSignal> saveFileSignal,
    std::shared_ptr<LevelStarterSignal> levelStarterSignal,
    std::shared_ptr<LoadLevelFromPrefsSignal> loadLevelFromPrefsSignal,
    std::shared_ptr<LevelDataResetterSignal> resetLevelData, std::shared_ptr<GuiBlockingSignal> guiBlockingSignal)
    : _levelDataStorage(levelDataStorage), _preferences(std::move(preferences)),
      _guiBlockingSignal(std::move(guiBlockingSignal)) {
    // The signals that are only listened to aren't stored; their connections are gathered in
    // _connections. Each handler captures this, so the object must not be moved while they are
    // active.
    _connections.Add(openEditorSignal->Subscribe([this] { ToggleActive(); }));
    _connections.Add(openFileSignal->Subscribe([this](const std::string& path) { OpenFile(path); }));
    _connections.Add(autoSaveFileSignal->Subscribe([this](const std::string& path) { Save(path); }));
    _connections.Add(saveFileSignal->Subscribe([this](const std::string& path) { Save(path); }));
    _connections.Add(levelStarterSignal->Subscribe([this] { OnPlayLevel(); }));
    _connections.Add(loadLevelFromPrefsSignal->Subscribe([this] { RestoreFromPreferences(); }));
    _connections.Add(resetLevelData->Subscribe([this] {
        TutorialData.clear();
        _currentTutorialIndex = 0;
    }));
}

// The blocking signal carries the new state, so the flag has to flip before it fires.
void LevelEditorTutorialFloatActions::ToggleActive() {
    _mainPanelActive = !_mainPanelActive;
    _guiBlockingSignal->Fire(_mainPanelActive);
}

// Uses the same converter settings as ParseJson. The file and the preference both hold this text,
// so a change of format affects both.
std::string LevelEditorTutorialFloatActions::GetJson() const {
    return Json::Write(TutorialData, Game::TutorialDataJsonConverter::Settings, {.Indented = true});
}

bool LevelEditorTutorialFloatActions::ParseJson(const std::string& text, std::vector<Game::TutorialData>& out) {
    // Reads into a local list first, so a failed read leaves the caller's steps as they were, and
    // a partly read list is never handed out.
    std::vector<Game::TutorialData> read;
    if (auto result = Json::Read(text, read, Game::TutorialDataJsonConverter::Settings); !result) {
        Engine::Log::Error("Unable to read the level's tutorial steps: {0}", result.Error());
        return false;
    }
    out = std::move(read);
    return true;
}

void LevelEditorTutorialFloatActions::Save(const std::string& levelPath) {
    if (TutorialData.empty() || levelPath.empty()) return;
    const auto path = LevelEditorFiles::TutorialPath(levelPath);
    if (path.empty()) return;
    // A failed write is only logged, and the steps stay in memory for another save.
    if (auto written = Engine::Files::WriteAtomic(path, LevelEditorFiles::Zip(GetJson())); !written)
        Engine::Log::Error("Unable to write the level's tutorial steps: {0}", written.Error());
}

void LevelEditorTutorialFloatActions::OpenFile(const std::string& filePath) {
    // Clears before any check, so a level without a tutorial file, or with an unreadable one, ends
    // up with no steps and not with those of the previous level.
    TutorialData.clear();
    _currentTutorialIndex = 0;
    if (filePath.empty()) return;
    const auto path = LevelEditorFiles::TutorialPath(filePath);
    // A missing file is an ordinary case and isn't logged, unlike a file that exists but can't be
    // read.
    if (path.empty() || !Engine::Files::FileExists(path)) return;
    std::string error;
    auto text = LevelEditorFiles::LoadAnySourceTextContent(path, &error);
    if (!text) {
        Engine::Log::Error("Unable to read the level's tutorial steps: {0}", error);
        return;
    }
    (void)ParseJson(*text, TutorialData);
}

void LevelEditorTutorialFloatActions::OnPlayLevel() {
    // With no steps the key is deleted, or steps left from an earlier play would be restored into
    // this level.
    if (!TutorialData.empty()) (void)_preferences->SetString(PreferenceKey, GetJson());
    else (void)_preferences->DeleteKey(PreferenceKey);
}

void LevelEditorTutorialFloatActions::RestoreFromPreferences() {
    // Without the key the current steps stay. With it, the text is read once and the key is then
    // deleted whether or not the text could be parsed. The shown index isn't touched here; Render
    // brings it back into range.
    if (!_preferences->HasKey(PreferenceKey)) return;
    (void)ParseJson(_preferences->GetString(PreferenceKey), TutorialData);
    (void)_preferences->DeleteKey(PreferenceKey);
}

void LevelEditorTutorialFloatActions::AddStep() {
    Game::TutorialData step;
    // The number comes from the count of steps, so two steps make the new one 3. Options and
    // Narrator are created at once, as the form edits both. The shown step doesn't change.
    step.Move = static_cast<int>(TutorialData.size()) + 1;
    step.Options.emplace();
    step.Options->Narrator.emplace();
    TutorialData.push_back(std::move(step));
}

void LevelEditorTutorialFloatActions::RemoveStep(int index) {
    if (index < 0 || index >= std::ssize(TutorialData)) return;
    TutorialData.erase(TutorialData.begin() + index);
    // Renumbers all the remaining steps from 1, replacing numbers set by hand: removing the middle
    // of moves 1, 4, 9 leaves 1, 2. The first step is then shown.
    for (std::size_t i = 0; i < TutorialData.size(); ++i) TutorialData[i].Move = static_cast<int>(i) + 1;
    _currentTutorialIndex = 0;
}

void LevelEditorTutorialFloatActions::SortSteps() {
    if (TutorialData.empty()) return;
    // Remembers the shown step by address, as its index is about to change. The index must be in
    // range here; Render clamps it before calling. The address is good only until the vector is
    // replaced at the end.
    const auto* shown = &TutorialData[static_cast<std::size_t>(_currentTutorialIndex)];
    std::vector<std::size_t> order(TutorialData.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes and not the steps, so the addresses stay comparable. Steps with equal moves
    // keep their order: with moves 1, 2, 3 and the first changed to 3, the order becomes 1, 0, 2,
    // and the shown index goes from 0 to 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return TutorialData[a].Move < TutorialData[b].Move; });
    std::vector<Game::TutorialData> sorted;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (&TutorialData[order[i]] == shown) _currentTutorialIndex = static_cast<int>(i);
        sorted.push_back(TutorialData[order[i]]);
    }
    TutorialData = std::move(sorted);
}

bool LevelEditorTutorialFloatActions::Render() {
    if (!_mainPanelActive) return false;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    ImGui::Begin("Туториал###tutorial", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    const float w = screen.x;
    // Closing takes effect on the next frame; the rest of this one is still drawn and reported as
    // open.
    if (ImGui::Button("Выход", ImVec2(w * 0.1F, 0))) ToggleActive();
    ImGui::SameLine();
    if (ImGui::Button("+", ImVec2(w * 0.1F, 0))) AddStep();
    if (!TutorialData.empty()) {
        ImGui::SameLine();
        if (ImGui::Button("-", ImVec2(w * 0.1F, 0))) {
            RemoveStep(_currentTutorialIndex);
            // The list has just changed, so the rest of the frame is skipped. ImGui still needs
            // End for the Begin above.
            ImGui::End();
            return true;
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Сохранить", ImVec2(w * 0.1F, 0))) Save(_levelDataStorage.LevelPath);
    for (std::size_t i = 0; i < TutorialData.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        // Two steps may have the same move and so the same button label; the index keeps their ids
        // apart.
        ImGui::PushID(static_cast<int>(i));
        // Kept in a variable because the click below changes the index. Testing again afterwards
        // could leave the style colour pushed without a pop, or popped without a push.
        const bool shown = static_cast<int>(i) == _currentTutorialIndex;
        if (shown) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(200, 120, 20, 255));
        if (ImGui::Button(std::to_string(TutorialData[i].Move).c_str())) _currentTutorialIndex = static_cast<int>(i);
        if (shown) ImGui::PopStyleColor();
        ImGui::PopID();
    }
    if (!TutorialData.empty()) {
        // The index may be too large after the steps were restored from the preference or changed
        // through the public vector.
        _currentTutorialIndex = std::clamp(_currentTutorialIndex, 0, static_cast<int>(TutorialData.size()) - 1);
        // One mechanic for all the level's steps.
        std::string mechanics =
            TutorialData.front().Options ? TutorialData.front().Options->Mechanics.value_or("") : "";
        ImGui::TextUnformatted("Механика");
        ImGui::SameLine(w * 0.2F);
        // An edit goes to every step that has Options, while the text shown is read from the first
        // step.
        if (Gui::InputText("##mechanics", mechanics))
            for (auto& step : TutorialData)
                if (step.Options) step.Options->Mechanics = mechanics;
        auto& step = TutorialData[static_cast<std::size_t>(_currentTutorialIndex)];
        // Showing a step is enough to give it default Options, which are then saved with it. The
        // reference below needs them to exist.
        if (!step.Options) step.Options.emplace();
        auto& options = *step.Options;
        ImGui::TextUnformatted("Ход");
        ImGui::SameLine(w * 0.2F);
        ImGui::SetNextItemWidth(80);
        bool moved = ImGui::InputInt("##move", &step.Move, 0, 0);
        ImGui::SameLine();
        // The suffix after ## is hidden but part of the id, which keeps these two buttons apart
        // from the "-" and "+" that remove and add steps.
        if (ImGui::Button("-##move")) {
            step.Move = std::max(1, step.Move - 1);
            moved = true;
        }
        ImGui::SameLine();
        if (ImGui::Button("+##move")) {
            ++step.Move;
            moved = true;
        }
        ImGui::TextUnformatted("Затемнение");
        ImGui::SameLine(w * 0.2F);
        // "Да" and "Нет" appear twice in this window, so each pair has its own hidden suffix.
        if (ImGui::RadioButton("Да##blackout", options.Blackout)) options.Blackout = true;
        ImGui::SameLine();
        if (ImGui::RadioButton("Нет##blackout", !options.Blackout)) options.Blackout = false;
        ImGui::TextUnformatted("PreventToggleMoving");
        ImGui::SameLine(w * 0.2F);
        if (ImGui::RadioButton("Да##prevent", options.PreventToggleMoving)) options.PreventToggleMoving = true;
        ImGui::SameLine();
        if (ImGui::RadioButton("Нет##prevent", !options.PreventToggleMoving)) options.PreventToggleMoving = false;
        ImGui::TextUnformatted("ExitCondition");
        ImGui::SameLine(w * 0.2F);
        // The position in this list is cast to and from Game::ExitConditionType, so the order must
        // follow the enumerator values 0, 1 and 2.
        static constexpr const char* Exits[] = {"Click", "Confirm", "Move"};
        for (int e = 0; e < 3; ++e) {
            if (e > 0) ImGui::SameLine();
            if (ImGui::RadioButton(Exits[e], static_cast<int>(options.ExitCondition) == e))
                options.ExitCondition = static_cast<Game::ExitConditionType>(e);
        }
        if (!options.Narrator) options.Narrator.emplace();
        ImGui::TextUnformatted("Narrator.Speech");
        ImGui::SameLine(w * 0.2F);
        std::string speech = options.Narrator->Speech;
        if (Gui::InputText("##speech", speech)) {
            // Strips carriage returns from the edited copy before storing it, so pasted "a\r\nb"
            // is kept as "a\nb".
            speech.erase(std::remove(speech.begin(), speech.end(), '\r'), speech.end());
            options.Narrator->Speech = speech;
        }
        // Must stay last: SortSteps replaces the vector's contents, after which step and options
        // no longer refer to live elements.
        if (moved) SortSteps();
    }
    ImGui::End();
    return true;
}

}  // namespace Tidewell::LevelEditor
