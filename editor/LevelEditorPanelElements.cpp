/*
 * Builds the fixed table of brush options once, then draws it as collapsible groups of buttons and
 * keeps track of which option is in hand. Buttons go through Press and the keys through Next and
 * Prev; both end in Take, which looks the option up by number and hands its command and picture
 * name to the brush. The active number and the brush are changed together, by Take and Clear, so
 * the highlighted button matches what was last taken here. Open states come from the UI cache and
 * are reported back as the user changes them.
 */
#include "editor/LevelEditorPanelElements.h"

#include <algorithm>

#include <imgui.h>

#include "editor/EditorLayout.h"

namespace Tidewell::LevelEditor {

namespace {

using Game::LevelPieceFormat;
using A = CommandActions;

// A level or colour that is not given stays empty, which differs from level 0: "escort" and
// "block" below carry an explicit 0, "joker" has none.
LevelPieceFormat Piece(std::string kind, std::optional<int> level = std::nullopt,
                       std::optional<std::string> color = std::nullopt) {
    LevelPieceFormat piece;
    piece.Kind = std::move(kind);
    piece.Level = level;
    piece.Color = std::move(color);
    return piece;
}

// For commands that carry a piece; the feature and the route type keep their defaults.
CellCommand Lay(A action, LevelPieceFormat piece) {
    CellCommand command;
    command.Action = action;
    command.Piece = std::move(piece);
    return command;
}

// The counterpart of Lay for commands that name a feature; the piece keeps its default. Only the
// two route options pass a route type.
CellCommand Feature(A action, std::string feature, std::optional<int> route = std::nullopt) {
    CellCommand command;
    command.Action = action;
    command.Feature = std::move(feature);
    command.RouteType = route;
    return command;
}

// The three tables run in parallel, seven entries each as the loops below expect. Index 2 gives
// "red" for the command, "Red" for the picture "chipRed" and "Крс" for the button.
constexpr const char* ColorNames[] = {"purple", "blue", "red", "yellow", "green", "orange", "cyan"};
constexpr const char* ColorTitles[] = {"Purple", "Blue", "Red", "Yellow", "Green", "Orange", "Cyan"};
constexpr const char* ColorShort[] = {"Фио", "Син", "Крс", "Жел", "Зел", "Орн", "Гол"};

// Options are added with number 0 and numbered at the end. The picture name doubles as the
// button's id, so it must not repeat within the panel.
std::vector<LevelEditorPanelElements::BrushCategory> MakeCategories() {
    using Option = LevelEditorPanelElements::BrushOption;
    std::vector<Option> elements, decorators, cells, floors, other;
    // The seven chips have to stay first in this category: Render cuts the list after seven
    // buttons for the patterns that follow the first.
    for (int c = 0; c < 7; ++c)
        elements.push_back({0, std::string("chip") + ColorTitles[c], ColorShort[c],
                            Lay(A::ToggleElement, Piece("chip", std::nullopt, ColorNames[c]))});
    elements.push_back({0, "joker", "Джок", Lay(A::ToggleElement, Piece("joker"))});
    elements.push_back({0, "bomb", "Бомб", Lay(A::ToggleElement, Piece("bomb"))});
    elements.push_back({0, "police", "Пол", Lay(A::ToggleElement, Piece("police"))});
    elements.push_back({0, "escort", "Утка", Lay(A::ToggleElement, Piece("escort", 0))});
    elements.push_back({0, "block", "Барь", Lay(A::ToggleElement, Piece("block", 0))});
    for (int l = 1; l <= 3; ++l)
        elements.push_back(
            {0, "buoy" + std::to_string(l), "Буй" + std::to_string(l), Lay(A::ToggleElement, Piece("buoy", l))});
    // Coloured variants of the level 1 buoy; the colour in the picture name, as in "buoy1Red",
    // keeps them apart from the plain "buoy1".
    for (int c = 0; c < 7; ++c)
        elements.push_back({0, std::string("buoy1") + ColorTitles[c], std::string("Б") + ColorShort[c],
                            Lay(A::ToggleElement, Piece("buoy", 1, ColorNames[c]))});
    for (int l = 1; l <= 4; ++l)
        elements.push_back(
            {0, "shell" + std::to_string(l), "Жем" + std::to_string(l), Lay(A::ToggleElement, Piece("shell", l))});
    elements.push_back({0, "artifact", "Пинг", Lay(A::ToggleElement, Piece("artifact"))});
    elements.push_back({0, "artifactExit", "Такси", Lay(A::ToggleElement, Piece("artifactExit"))});
    elements.push_back({0, "plague", "Штрм", Lay(A::ToggleElement, Piece("plague"))});
    elements.push_back({0, "destroyer", "Разр", Lay(A::ToggleElement, Piece("destroyer"))});
    // The off and on options are one kind at levels 1 and 2; the volcano pair works the same way.
    elements.push_back({0, "satelliteOff", "Спут1", Lay(A::ToggleElement, Piece("satellite", 1))});
    elements.push_back({0, "satelliteOn", "Спут2", Lay(A::ToggleElement, Piece("satellite", 2))});
    elements.push_back({0, "volcanoOff", "Влк1", Lay(A::ToggleElement, Piece("volcano", 1))});
    elements.push_back({0, "volcanoOn", "Влк2", Lay(A::ToggleElement, Piece("volcano", 2))});
    elements.push_back({0, "turtle", "Чер", Lay(A::ToggleElement, Piece("turtle"))});
    elements.push_back({0, "barge", "Барж", Lay(A::ToggleElement, Piece("barge"))});
    elements.push_back({0, "charge", "Зар", Lay(A::ToggleElement, Piece("charge", 1))});
    elements.push_back({0, "iceberg", "Айсб", Lay(A::ToggleElement, Piece("iceberg"))});
    elements.push_back({0, "chest", "Сунд", Lay(A::ToggleElement, Piece("chest", 1))});
    // The picture name and the piece kind are separate things: "lock2" lays a "rope" of level 2,
    // and "sleep" further down lays "dirt".
    for (int l = 1; l <= 3; ++l)
        decorators.push_back(
            {0, "lock" + std::to_string(l), "Щуп" + std::to_string(l), Lay(A::ToggleDecorator, Piece("rope", l))});
    decorators.push_back({0, "box", "Ящик", Lay(A::ToggleDecorator, Piece("box"))});
    for (int c = 0; c < 7; ++c)
        decorators.push_back({0, std::string("box") + ColorTitles[c], std::string("Я") + ColorShort[c],
                              Lay(A::ToggleDecorator, Piece("box", std::nullopt, ColorNames[c]))});
    decorators.push_back({0, "sleep", "Пуз", Lay(A::ToggleDecorator, Piece("dirt"))});
    // Here too the names differ: the "cell" option toggles the feature "hole", and "obstacle"
    // toggles "water".
    cells.push_back({0, "cell", "Ячей", Feature(A::ToggleCell, "hole")});
    cells.push_back({0, "obstacle", "Вода", Feature(A::ToggleCell, "water")});
    cells.push_back({0, "emitter", "Исто", Feature(A::ToggleCell, "emitter")});
    cells.push_back({0, "turn", "Пов", Feature(A::ToggleCell, "turn")});
    cells.push_back({0, "routeStraight", "Пут|", Feature(A::ToggleCell, "route", 0)});
    cells.push_back({0, "routeTurn", "Пут┐", Feature(A::ToggleCell, "route", 1)});
    cells.push_back({0, "trapLock", "ЛовЩ", Feature(A::ToggleCell, "trapLock")});
    cells.push_back({0, "trapSleep", "ЛовП", Feature(A::ToggleCell, "trapSleep")});
    cells.push_back({0, "exit", "Выход", Feature(A::ToggleCell, "exit")});
    cells.push_back({0, "closed", "Закр", Feature(A::ToggleCell, "closed")});
    floors.push_back({0, "oil", "Нефть", Lay(A::ToggleFloor, Piece("oil"))});
    floors.push_back({0, "spread", "Лилии", Lay(A::ToggleFloor, Piece("spread"))});
    floors.push_back({0, "pad", "Киты", Lay(A::ToggleFloor, Piece("pad"))});
    other.push_back({0, "mark", "Метка", Feature(A::ToggleOption, "mark")});
    // The order counts, since the cached open states are matched by position. The keys count as
    // well: "catElements" is the one shown for every pattern, and each key is the name sent to the
    // cache. PickRowStyle compares the titles letter for letter.
    std::vector<LevelEditorPanelElements::BrushCategory> categories{
        {"Элементы", "catElements", false, std::move(elements)},
        {"Декораторы", "catDecorators", false, std::move(decorators)},
        {"Ячейки", "catCells", false, std::move(cells)},
        {"Полы", "catFloors", false, std::move(floors)},
        {"Другое", "catOther", false, std::move(other)},
    };
    // Numbers run on across the categories without a gap: elements 1 to 39, decorators 40 to 51,
    // cells 52 to 61, floors 62 to 64 and the mark 65. Next and Prev rely on this. An option
    // inserted in the middle moves all numbers after it.
    int id = 0;
    for (auto& category : categories)
        for (auto& option : category.Elements) option.ID = ++id;
    return categories;
}

}  // namespace

LevelEditorPanelElements::LevelEditorPanelElements(LevelEditorBrush& brush, const LevelEditorUICache& cache,
                                                   std::shared_ptr<UICacheUpdaterSignal> updateUICache)
    : _categories(MakeCategories()), _brush(brush), _updateUICache(std::move(updateUICache)),
      _elementsStatus(cache.elements) {
    // A category with no entry in the cache starts closed. The sizes add up to 65, which is also
    // the last option's number.
    for (std::size_t i = 0; i < _categories.size(); ++i) {
        _categories[i].Status = i < cache.categories.size() && cache.categories[i];
        _maxBrush += static_cast<int>(_categories[i].Elements.size());
    }
}

// Needs the exact title from MakeCategories; any other name gives an empty string.
std::string LevelEditorPanelElements::PickRowStyle(const std::string& name) {
    if (name == "Элементы") return "Elements";
    if (name == "Декораторы") return "Decors";
    if (name == "Ячейки") return "Cells";
    if (name == "Полы") return "Floors";
    if (name == "Другое") return "Other";
    return "";
}

// Show, Hide, Toggle and the arrow button pass through here, so the cached "elements" entry
// follows the panel.
void LevelEditorPanelElements::SetStatus(bool open) {
    _elementsStatus = open;
    _updateUICache->Fire("elements", open);
}

// Sets the states directly and fires no signal, so the cache is not told. Render finds each header
// already in line with its Status and reports nothing either.
void LevelEditorPanelElements::Expand() {
    _elementsStatus = true;
    for (auto& category : _categories) category.Status = true;
}

// The pointer leads into this panel's own table, which is not changed in size after construction,
// so it holds as long as the panel lives. An unknown number gives null.
const LevelEditorPanelElements::BrushOption* LevelEditorPanelElements::FindBrush(int id) const {
    for (const auto& category : _categories)
        for (const auto& option : category.Elements)
            if (option.ID == id) return &option;
    return nullptr;
}

// An unknown number leaves both the active option and the brush as they were.
void LevelEditorPanelElements::Take(int id) {
    const BrushOption* option = FindBrush(id);
    if (option == nullptr) return;  // every number from 1 to the last has its option
    _activeBrush = option->ID;
    _brush.Change(option->CellCommand, option->Icon);
}

// Wraps round at the end: 65 is followed by 1. With nothing in hand it starts at 1.
void LevelEditorPanelElements::Next() { Take(_activeBrush ? (*_activeBrush >= _maxBrush ? 1 : *_activeBrush + 1) : 1); }

// The mirror of Next: 1 is followed by 65, and with nothing in hand it starts at 65.
void LevelEditorPanelElements::Prev() {
    Take(_activeBrush ? (*_activeBrush <= 1 ? _maxBrush : *_activeBrush - 1) : _maxBrush);
}

// Both halves go together; emptying only the brush would leave a button highlighted for an option
// that is no longer held.
void LevelEditorPanelElements::Clear() {
    _activeBrush.reset();
    _brush.Clear();
}

// With nothing in hand the optional equals no number, so the press takes the option.
void LevelEditorPanelElements::Press(const BrushOption& option) {
    if (_activeBrush == option.ID) Clear();
    else Take(option.ID);
}

// One clockwise step: down, left, up, right and down again. A brush without a direction stays
// without one.
void LevelEditorPanelElements::SwitchDirection() {
    using D = Game::ElementDirection;
    D next = D::None;
    switch (_brush.Direction()) {
        case D::Down:
            next = D::Left;
            break;
        case D::Left:
            next = D::Up;
            break;
        case D::Up:
            next = D::Right;
            break;
        case D::Right:
            next = D::Down;
            break;
        case D::None:
            next = D::None;
            break;
    }
    _brush.ChangeDirection(next);
}

// Pattern 0 gets all categories, any other number only the chips. The direction button is drawn
// even when the panel is closed.
void LevelEditorPanelElements::Render(int pattern) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    constexpr ImGuiWindowFlags Fixed =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    const bool narrow = EditorLayout::Narrow(screen);
    const float top = EditorLayout::SideTop(screen);
    // On a wide screen 1000 across, the arrow stands at x 695 beside the open panel and at 975
    // when it is closed.
    ImGui::SetNextWindowPos(narrow ? ImVec2(screen.x - 45, top - 34)
                                   : ImVec2(screen.x - (_elementsStatus ? 305.0F : 25.0F), screen.y / 2 - 35));
    ImGui::Begin("##elementsToggle", nullptr, Fixed | ImGuiWindowFlags_AlwaysAutoResize);
    // The part after "###" is the id, so the button keeps it while the arrow flips. The new state
    // already applies to the panel below in this frame.
    if (ImGui::Button(_elementsStatus ? ">###elementsToggle" : "<###elementsToggle", ImVec2(25, 30)))
        SetStatus(!_elementsStatus);
    ImGui::End();
    if (_elementsStatus) {
        ImGui::SetNextWindowPos(ImVec2(EditorLayout::ElementsX(screen), top));
        ImGui::SetNextWindowSize(ImVec2(EditorLayout::SideWidth(screen), EditorLayout::SideHeight(screen)));
        ImGui::Begin("Кисти###elements", nullptr, Fixed);
        // Rows of four, or as many as a wider panel holds.
        const int perRow = std::max(CategoriesRowCount, static_cast<int>((EditorLayout::SideWidth(screen) - 20) / 60));
        for (auto& category : _categories) {
            if (!ShouldRenderCategory(category.Key, pattern)) continue;
            // Forces the header to the stored state in every frame, so Status decides and changes
            // from the cache or Expand show up. A click still flips the value CollapsingHeader
            // returns, and the comparison below catches that.
            ImGui::SetNextItemOpen(category.Status);
            const bool open = ImGui::CollapsingHeader((category.Name + "###" + category.Key).c_str());
            if (open != category.Status) {
                category.Status = open;
                // Fired only when the header was flipped, not in every frame.
                _updateUICache->Fire(category.Key, open);
            }
            if (!open) continue;
            for (std::size_t i = 0; i < category.Elements.size(); ++i) {
                const BrushOption& option = category.Elements[i];
                // A pattern but the first uses the chips alone.
                if (pattern != 0 && i >= 7) break;
                // With four to a row, buttons 0, 4 and 8 start a new line. A panel 500 wide holds
                // (500 - 20) / 60 = 8.
                if (i % static_cast<std::size_t>(perRow) != 0) ImGui::SameLine();
                // Kept in a constant because the colour push and pop must agree; Press, which
                // changes the active option, runs only after the pop.
                const bool active = _activeBrush == option.ID;
                if (active) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(200, 120, 20, 255));
                const bool pressed =
                    ImGui::Button((option.Short + "###" + option.Icon).c_str(), ImVec2(UIBrushButtonSize + 5, 36));
                if (active) ImGui::PopStyleColor();
                // Refers to the item drawn last, so it has to follow the button before anything
                // else is drawn.
                if (ImGui::IsItemHovered()) ImGui::SetTooltip("%d %s", option.ID, option.Icon.c_str());
                if (pressed) Press(option);
            }
        }
        ImGui::End();
    }
    // Moves with the panel: on a wide screen 1000 across, x is 660 while it is open and 940 while
    // it is closed.
    ImGui::SetNextWindowPos(narrow ? ImVec2(screen.x - 62, 100)
                                   : ImVec2(screen.x - (_elementsStatus ? 340.0F : 60.0F), 85));
    ImGui::Begin("##direction", nullptr, Fixed | ImGuiWindowFlags_AlwaysAutoResize);
    // The direction's numeric value picks the entry, so the table has to keep the order of the
    // enum and cover each of its values. The shared "###direction" keeps the button's id the same
    // for every arrow.
    static constexpr const char* Arrows[] = {"\u2193###direction", "\u2190###direction", "\u2191###direction",
                                             "\u2192###direction", "\u00b7###direction"};
    if (ImGui::Button(Arrows[static_cast<int>(_brush.Direction())], ImVec2(UIBrushButtonSize, UIBrushButtonSize)))
        SwitchDirection();
    ImGui::End();
}

}  // namespace Tidewell::LevelEditor
