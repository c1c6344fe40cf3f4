/*
 * Runs a level text through a list of rules and reports the first one that fails. The constructor
 * fills the list with functions that each take a parsed level, and Validate parses the text once
 * and calls them in order. The messages are in Russian, since they are meant for the editor's
 * user.
 */
#include "editor/LevelValidator.h"

#include "editor/EditorPattern.h"
#include "editor/LevelEditorInfo.h"

namespace Tidewell::LevelEditor {

// Any number outside 0 to 5, negative ones included, gets the default name, so the result is never
// empty.
std::string LevelValidator::PickChipName(int color) {
    switch (color) {
        case 0:
            return "фиолетовые";
        case 1:
            return "синие";
        case 2:
            return "красные";
        case 3:
            return "желтые";
        case 4:
            return "зеленые";
        case 5:
            return "оранжевые";
        default:
            return "голубые";
    }
}

// The order of the rules decides which message is shown when several would fail, as Validate stops
// at the first.
LevelValidator::LevelValidator() {
    _validationFuncs.emplace_back([](const Game::LevelEditorFormat& level) {
        for (std::size_t p = 0; p < level.Patterns.size(); ++p) {
            EditorPattern pattern;
            if (EditorPattern::FromFormat(level.Patterns[p], pattern)) continue;
            bool emitter = false;
            // A cell may be empty and its Emitter may be unset; both count as no emitter. One
            // emitter anywhere in the pattern is enough.
            for (const auto& cell : pattern.Cells) emitter = emitter || (cell && cell->Emitter.value_or(false));
            // Patterns are counted from 0 in the code and from 1 in the message, so p = 1 is
            // reported as 2.
            if (!emitter) return ValidationResult{false, "Паттерн " + std::to_string(p + 1) + ": нет источника фишек"};
        }
        return ValidationResult{};
    });
    // One weight above zero is enough: 0, 0, 3 passes, while all zeros or an empty list fails.
    _validationFuncs.emplace_back([](const Game::LevelEditorFormat& level) {
        for (int weight : level.Generator)
            if (weight > 0) return ValidationResult{};
        return ValidationResult{false, "В генераторе нет ни одного цвета"};
    });
    _validationFuncs.emplace_back([](const Game::LevelEditorFormat& level) {
        if (level.Tasks.empty()) return ValidationResult{false, "У уровня нет целей"};
        return ValidationResult{};
    });
    // With generator weights 1, 0, 2, a queued colour 0 or 2 passes. Colour 1 fails for its zero
    // weight, and colour 3 fails because it lies past the end; the range test comes first to keep
    // the index valid.
    _validationFuncs.emplace_back([](const Game::LevelEditorFormat& level) {
        // A queued colour the generator never makes would be a colour the level never shows elsewhere.
        for (const auto& field : level.Patterns)
            for (int color : field.ColorsQueue)
                if (color < 0 || color >= std::ssize(level.Generator) ||
                    level.Generator[static_cast<std::size_t>(color)] <= 0)
                    return ValidationResult{false,
                                            "В очереди " + PickChipName(color) + " фишки, которых нет в генераторе"};
        return ValidationResult{};
    });
}

// A text that does not parse ends here with the reader's own message, so the rules see only levels
// that were read.
ValidationResult LevelValidator::Validate(const std::string& text) const {
    Game::LevelEditorFormat level;
    if (auto error = LevelEditorInfo::ReadText(text, level)) return {false, *error};
    for (const auto& rule : _validationFuncs)
        if (auto result = rule(level); !result.IsValid) return result;
    return {};
}

}  // namespace Tidewell::LevelEditor
