/*
 * Draws the bar and the pattern strip afresh on every Render call and turns presses into fired
 * signals, or into direct changes of the field creator and the brush. The size lives twice in
 * static members, as numbers and as the text being edited: UpdateData fills both from a level's
 * field, while UpdateFieldSize reads the text back, limits it and asks for the resize. The open
 * state starts from the UI cache, and each later change is reported back to it through SetStatus.
 */
#include "editor/LevelEditorFloatField.h"

#include <algorithm>
#include <charconv>

#include <imgui.h>

#include "editor/EditorLayout.h"
#include "platform/imgui/GuiLayer.h"

namespace Tidewell::LevelEditor {

int LevelEditorFloatField::_fieldWidth = 9;
int LevelEditorFloatField::_fieldHeight = 9;
std::string LevelEditorFloatField::_fieldWidthValue = "9";
std::string LevelEditorFloatField::_fieldHeightValue = "9";

namespace {

// The whole text has to be a number: "12" gives 12, while "", "12a", " 9" and a value too big for
// int all give 0. The caller's clamp then brings that 0 into the allowed range.
int WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

LevelEditorFloatField::LevelEditorFloatField(
    const LevelEditorUICache& cache, FieldCreator& fieldCreator, LevelEditorBrush& brush,
    std::shared_ptr<SwitchPatternSignal> switchPatternSignal, std::shared_ptr<AddPatternSignal> addPatternSignal,
    std::shared_ptr<RemovePatternSignal> removePatternSignal,
    std::shared_ptr<ComparePatternSignal> comparePatternSignal, std::shared_ptr<UndoSignal> undoSignal,
    std::shared_ptr<UICacheUpdaterSignal> updateUICache, std::shared_ptr<OpenEditorSignal> openEditorSignal,
    std::shared_ptr<RunResizeCommandSignal> runResizeCommandSignal, std::shared_ptr<SnapshotSignal> snapshotSignal)
    : _fieldCreator(fieldCreator), _brush(brush), _switchPatternSignal(std::move(switchPatternSignal)),
      _addPatternSignal(std::move(addPatternSignal)), _removePatternSignal(std::move(removePatternSignal)),
      _comparePatternSignal(std::move(comparePatternSignal)), _undoSignal(std::move(undoSignal)),
      _updateUICache(std::move(updateUICache)), _openEditorSignal(std::move(openEditorSignal)),
      _runResizeCommandSignal(std::move(runResizeCommandSignal)), _snapshotSignal(std::move(snapshotSignal)),
      _fieldStatus(cache.field) {}

// Show, Hide, Toggle and the arrow button all come through here, so the cached "field" entry
// follows the bar. The signal fires even when the state stays the same.
void LevelEditorFloatField::SetStatus(bool open) {
    _fieldStatus = open;
    _updateUICache->Fire("field", open);
}

// Takes the size over without firing the resize signal, and makes the board visible again if the
// eye had hidden it.
void LevelEditorFloatField::UpdateData(const Game::LevelEditorFormatField& field) {
    _fieldWidth = field.Width;
    _fieldHeight = field.Height;
    _fieldWidthValue = std::to_string(field.Width);
    _fieldHeightValue = std::to_string(field.Height);
    _fieldCreator.Hidden = false;
}

void LevelEditorFloatField::UpdateFieldSize() {
    using F = Game::LevelEditorFormatField;
    _fieldWidth = std::clamp(WholeNumber(_fieldWidthValue), F::MinWidth, F::MaxWidth);
    _fieldHeight = std::clamp(WholeNumber(_fieldHeightValue), F::MinHeight, F::MaxHeight);
    // The text is written back from the limited numbers, so the boxes show the size that was
    // really asked for: an entry outside the range turns into the nearest bound.
    _fieldWidthValue = std::to_string(_fieldWidth);
    _fieldHeightValue = std::to_string(_fieldHeight);
    _runResizeCommandSignal->Fire(_fieldWidth, _fieldHeight);
}

void LevelEditorFloatField::ClearField() {
    // A reference, so the assignment below replaces the creator's own pattern. The new one is
    // built from the old width and height before these are overwritten.
    EditorPattern& pattern = _fieldCreator.Current();
    pattern = EditorPattern::Make(pattern.Width, pattern.Height);
    // Fired after the replacement, so that a listener finds the emptied pattern.
    _snapshotSignal->Fire();
}

// The pattern numbers count from 0, and a comparePattern of -1 matches no column of the strip.
// Needs a running ImGui frame.
void LevelEditorFloatField::Render(int pattern, int patterns, int comparePattern) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
    // A narrow screen takes the bar in two rows.
    const bool narrow = EditorLayout::Narrow(screen);
    const float barTop = narrow ? screen.y - 100 : screen.y - 65;
    // On a wide screen 600 high the bar starts at 535, the arrow sits at 500 while the bar is open
    // and at 565 once it is closed.
    ImGui::SetNextWindowPos(ImVec2((screen.x - 30) / 2, _fieldStatus ? barTop - 35 : screen.y - 35));
    ImGui::Begin("##fieldToggle", nullptr, Fixed);
    // ImGui takes the id from "###" on, so the button stays the same one when its arrow changes. A
    // press takes effect at once: the bar below already follows the new state in this frame.
    if (ImGui::Button(_fieldStatus ? "\u2193###fieldToggle" : "\u2191###fieldToggle", ImVec2(30, 25)))
        SetStatus(!_fieldStatus);
    ImGui::End();
    if (_fieldStatus) {
        // The 0.5 pivot centres the window on the given x, whatever width the automatic sizing
        // arrives at.
        ImGui::SetNextWindowPos(ImVec2(screen.x / 2, barTop), ImGuiCond_Always, ImVec2(0.5F, 0));
        ImGui::Begin("##field", nullptr, Fixed);
        const bool first = pattern == 0;
        // Size and clearing answer only while the first pattern is shown. The disabled block is
        // opened and closed in either case, since ImGui needs the pair balanced.
        ImGui::BeginDisabled(!first);
        ImGui::TextUnformatted("Размер");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(40);
        Gui::InputText("##fieldWidth", _fieldWidthValue);
        ImGui::SameLine();
        ImGui::TextUnformatted("x");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(40);
        Gui::InputText("##fieldHeight", _fieldHeightValue);
        ImGui::SameLine();
        // Typing changes only the text; the numbers and the board wait for this press.
        if (ImGui::Button("Обновить")) UpdateFieldSize();
        ImGui::SameLine();
        if (ImGui::Button("Очистить")) ClearField();
        ImGui::EndDisabled();
        // Without SameLine the next button starts the second row of a narrow screen.
        if (!narrow) ImGui::SameLine();
        if (ImGui::Button("Создать П.")) AddPattern();
        // The last remaining pattern cannot be removed from here.
        if (patterns > 1) {
            ImGui::SameLine();
            if (ImGui::Button("Удалить П.")) RemovePattern(pattern);
        }
        ImGui::SameLine();
        if (ImGui::Button(_fieldCreator.Hidden ? "Показать###eye" : "Скрыть###eye")) FieldHiddenToggle();
        ImGui::SameLine();
        if (ImGui::Button("Ластик")) Erase();
        ImGui::SameLine();
        if (ImGui::Button("Отменить")) Undo();
        ImGui::SameLine();
        if (ImGui::Button("Туториал")) OpenTutorial();
        ImGui::End();
    }
    if (patterns < 2) return;
    ImGui::SetNextWindowPos(ImVec2(screen.x / 2, _fieldStatus ? barTop - 100 : screen.y - 100), ImGuiCond_Always,
                            ImVec2(0.5F, 0));
    ImGui::Begin("##patterns", nullptr, Fixed);
    for (int p = 0; p < patterns; ++p) {
        if (p > 0) ImGui::SameLine();
        // The group makes the two stacked buttons one item, so the SameLine of the next round puts
        // its column to the right.
        ImGui::BeginGroup();
        // Every column uses the same "###compare" and "###pattern" names; the pushed number keeps
        // their ids apart.
        ImGui::PushID(p);
        if (p != pattern) {
            const bool compared = p == comparePattern;
            if (ImGui::Button(compared ? "[o]###compare" : "[-]###compare", ImVec2(40, 30)))
                _comparePatternSignal->Fire(compared ? -1 : p);
        } else {
            // The current pattern is not compared with itself; an empty space of the same size
            // keeps its number level with the others.
            ImGui::Dummy(ImVec2(40, 30));
        }
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, p == pattern ? 1.0F : 0.5F);
        // The label counts from 1 and the signal from 0: the button "3" fires 2.
        if (ImGui::Button((std::to_string(p + 1) + "###pattern").c_str(), ImVec2(40, 30)))
            _switchPatternSignal->Fire(p);
        ImGui::PopStyleVar();
        ImGui::PopID();
        ImGui::EndGroup();
    }
    ImGui::End();
}

}  // namespace Tidewell::LevelEditor
