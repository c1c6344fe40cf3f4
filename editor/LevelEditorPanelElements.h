#pragma once
// The brush box, the editor's right panel: 65 options in five collapsible categories (elements, decorators,
// cells, floors, other); a press puts an option in the brush's hand, a second press empties it. Beside it, a
// button turns the brush's direction. Each option's button is "<short>###<name>" (found by "###<name>", the
// name of its picture: "###chipRed", "###emitter").
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/CellCommand.h"
#include "editor/EditorSignals.h"
#include "editor/LevelEditorBrush.h"
#include "editor/LevelEditorUICache.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelEditorPanelElements {
public:
    static constexpr int CategoriesRowCount = 4;
    static constexpr float UIBrushButtonSize = 50;
    static constexpr float CategoriesRowWidth = 230;

    struct BrushOption {
        int ID = 0;
        std::string Icon;   // the picture's name, also the button's id
        std::string Short;  // what the button shows
        LevelEditor::CellCommand CellCommand;
    };
    struct BrushCategory {
        std::string Name;
        std::string Key;
        bool Status = false;
        std::vector<BrushOption> Elements;
    };

    INJECT(LevelEditorPanelElements(LevelEditorBrush& brush, const LevelEditorUICache& cache,
                                    std::shared_ptr<UICacheUpdaterSignal> updateUICache));

    void Render(int pattern);
    void Next();
    void Prev();
    void Clear();
    void Show() { SetStatus(true); }
    void Hide() { SetStatus(false); }
    void Toggle() { SetStatus(!_elementsStatus); }
    void Expand();
    const BrushOption* FindBrush(int id) const;
    // Presses the option as its button would.
    void Press(const BrushOption& option);
    void SwitchDirection();

    bool IsOpen() const { return _elementsStatus; }
    const std::vector<BrushCategory>& Categories() const { return _categories; }
    std::optional<int> ActiveBrush() const { return _activeBrush; }
    int MaxBrush() const { return _maxBrush; }

    static std::string PickRowStyle(const std::string& name);
    static bool ShouldRenderCategory(const std::string& key, int pattern) {
        return pattern == 0 || key == "catElements";
    }

private:
    void SetStatus(bool open);
    void Take(int id);

    std::vector<BrushCategory> _categories;
    LevelEditorBrush& _brush;
    int _maxBrush = 0;
    std::shared_ptr<UICacheUpdaterSignal> _updateUICache;
    std::optional<int> _activeBrush;
    bool _elementsStatus = true;
};

}  // namespace Tidewell::LevelEditor
