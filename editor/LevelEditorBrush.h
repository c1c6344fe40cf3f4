#pragma once
// The brush: what is in the hand (nothing, a brush option, the picker or the eraser), its direction, and the
// cursor drawn beside the pointer. Taking an option, the eraser or nothing announces the command the cells
// then receive (SetCommandSignal); a new direction is announced while a command is held.
#include <memory>
#include <optional>
#include <string>

#include "board/Elements/Base/ElementDirection.h"
#include "editor/EditorSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelEditorBrush {
public:
    INJECT(LevelEditorBrush(std::shared_ptr<SetCommandSignal> setCommandSignal))
        : _setCommandSignal(std::move(setCommandSignal)) {}

    // A brush option: its command and the name drawn as the cursor.
    void Change(const CellCommand& command, const std::string& cursor);
    void Picker();
    void Eraser();
    void Clear();
    void ChangeDirection(Game::ElementDirection direction);
    void UpdateCommand();
    Game::ElementDirection Direction() const { return _direction; }
    static int CalculateBrushAngle() { return 0; }
    static int PickAngle(Game::ElementDirection direction);

    // Follows the pointer (GUI coordinates, y down) and draws the cursor there.
    void Follow(float pointerX, float pointerY);
    void Render() const;

    bool HoldsBrush() const { return _brush; }
    bool HoldsEraser() const { return _eraser; }
    bool HoldsPicker() const { return _picker; }
    const std::optional<CellCommand>& Command() const { return _command; }

    bool _increase = false, _decrease = false, _alter = false;

private:
    std::shared_ptr<SetCommandSignal> _setCommandSignal;
    bool _brush = false;
    bool _eraser = false;
    bool _picker = false;
    Game::ElementDirection _direction = Game::ElementDirection::Down;
    std::optional<CellCommand> _command;
    float _x = 0, _y = 0;
    std::string _cursor;
};

}  // namespace Tidewell::LevelEditor
