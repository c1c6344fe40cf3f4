/*
 * Keeps the tool in hand as flags and sends its command with a direction over the set-command
 * signal. Taking an option, the eraser or an empty hand fires at once, while the picker only
 * changes flags and announces nothing. Render draws the label from the same flags, at the position
 * last given to Follow.
 */
#include "editor/LevelEditorBrush.h"

#include <imgui.h>

namespace Tidewell::LevelEditor {

void LevelEditorBrush::Change(const CellCommand& command, const std::string& cursor) {
    _picker = false;
    _eraser = false;
    _brush = true;
    _cursor = cursor;
    _command = command;
    UpdateCommand();
}

void LevelEditorBrush::UpdateCommand() {
    // No command is held until the first Change, Eraser or Clear, so a call before that fires
    // nothing.
    if (_command) _setCommandSignal->Fire(*_command, _direction);
}

void LevelEditorBrush::Picker() {
    _brush = false;
    _picker = true;
}

void LevelEditorBrush::Eraser() {
    _brush = false;
    _picker = false;
    _eraser = true;
    _command = CellCommand{};
    _setCommandSignal->Fire(*_command, Game::ElementDirection::None);
}

void LevelEditorBrush::Clear() {
    _brush = false;
    _picker = false;
    _eraser = false;
    // An empty command, not an absent one: _command still holds a value afterwards, which is why
    // ChangeDirection tests _brush too.
    _command = CellCommand{};
    _setCommandSignal->Fire(*_command, Game::ElementDirection::None);
}

void LevelEditorBrush::ChangeDirection(Game::ElementDirection direction) {
    // Stored whatever is in hand; without an option it waits for the next Change to send it.
    _direction = direction;
    if (_command && _brush) UpdateCommand();
}

int LevelEditorBrush::PickAngle(Game::ElementDirection direction) {
    switch (direction) {
        case Game::ElementDirection::Left:
            return 90;
        case Game::ElementDirection::Up:
            return 180;
        case Game::ElementDirection::Right:
            return -90;
        default:
            return 0;
    }
}

void LevelEditorBrush::Follow(float pointerX, float pointerY) {
    _x = pointerX + 10;
    _y = pointerY + 10;
}

void LevelEditorBrush::Render() const {
    const char* text = _picker ? "picker" : _eraser ? "eraser" : _brush ? _cursor.c_str() : nullptr;
    if (text == nullptr) return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const ImVec2 size = ImGui::CalcTextSize(text);
    draw->AddRectFilled(ImVec2(_x, _y), ImVec2(_x + size.x + 8, _y + size.y + 4), IM_COL32(0, 0, 0, 180), 4);
    draw->AddText(ImVec2(_x + 4, _y + 2), IM_COL32(255, 255, 255, 255), text);
    // Indexed by the enum's value, so the arrows must keep the order of ElementDirection; None is
    // kept out by the test below.
    static constexpr const char* Arrows[] = {"\u2193", "\u2190", "\u2191", "\u2192"};
    if (_brush && _direction != Game::ElementDirection::None)
        draw->AddText(ImVec2(_x + size.x + 10, _y + 2), IM_COL32(255, 220, 0, 255),
                      Arrows[static_cast<int>(_direction)]);
}

}  // namespace Tidewell::LevelEditor
