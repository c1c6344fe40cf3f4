#pragma once
// The checks a level passes before it is played: the game reads its board, every pattern has an emitter, the
// generator has a colour and the level has a goal. A failed rule's message is shown in the actions bar's error
// window.
#include <functional>
#include <string>
#include <vector>

#include "board/Format/LevelEditorFormat.h"

namespace Tidewell::LevelEditor {

struct ValidationResult {
    bool IsValid = true;
    std::string Message;
};

class LevelValidator {
public:
    LevelValidator();
    // The first rule that fails, or a valid result.
    ValidationResult Validate(const std::string& text) const;
    static std::string PickChipName(int color);

private:
    std::vector<std::function<ValidationResult(const Game::LevelEditorFormat&)>> _validationFuncs;
};

}  // namespace Tidewell::LevelEditor
