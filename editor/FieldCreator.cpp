/*
 * Holds the edited level's patterns and draws them as a grid that can be pressed. Level data
 * arriving by signal replaces the whole list through Rebuild, while other signals add or remove
 * patterns, set their queues, or choose which one is edited and which is compared. Render fits the
 * grid into the area it is given, and DrawPattern paints it and fires a press as a cell index and
 * a button name; the cell itself is not changed here. Patterns must hold at least one entry, as
 * CellCentre indexes it with Edited unchecked.
 */
#include "editor/FieldCreator.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell::LevelEditor {

namespace {

// A missing name and an unknown one both give light grey.
ImU32 ColorOf(const std::optional<std::string>& name) {
    static constexpr std::pair<const char*, ImU32> Colors[] = {
        {"purple", IM_COL32(150, 70, 200, 255)}, {"blue", IM_COL32(40, 90, 230, 255)},
        {"red", IM_COL32(220, 50, 50, 255)},     {"yellow", IM_COL32(240, 210, 40, 255)},
        {"green", IM_COL32(50, 180, 70, 255)},   {"orange", IM_COL32(245, 140, 30, 255)},
        {"cyan", IM_COL32(60, 210, 220, 255)},
    };
    if (name)
        for (const auto& [n, c] : Colors)
            if (*name == n) return c;
    return IM_COL32(200, 200, 200, 255);
}

// No direction means down, since the level text leaves that one out. A value that is not down,
// left or up is drawn as right.
const char* Arrow(const std::optional<std::string>& direction) {
    if (!direction || *direction == "down") return "\u2193";
    if (*direction == "left") return "\u2190";
    if (*direction == "up") return "\u2191";
    return "\u2192";
}

// A short name of a piece for its cell: its first letters and its level.
std::string Short(const Game::LevelPieceFormat& piece) {
    // A "bomb" of level 2 reads "bom2". A chip is known by its colour, so it shows its level
    // alone, or nothing without one.
    std::string text = piece.Kind.substr(0, piece.Kind == "chip" ? 0 : 3);
    if (piece.Level) text += std::to_string(*piece.Level);
    return text;
}

}  // namespace

FieldCreator::FieldCreator(std::shared_ptr<UpdateFieldDataSignal> updateFieldDataSignal,
                           std::shared_ptr<RunCommandSignal> runCommandSignal,
                           std::shared_ptr<SwitchPatternSignal> switchPatternSignal,
                           std::shared_ptr<ComparePatternSignal> comparePatternSignal,
                           std::shared_ptr<AddPatternSignal> addPatternSignal,
                           std::shared_ptr<RemovePatternSignal> removePatternSignal,
                           std::shared_ptr<UpdateQueueSignal> updateQueueSignal,
                           std::shared_ptr<UpdateBoosterQueueSignal> updateBoosterQueueSignal,
                           std::shared_ptr<GuiBlockingSignal> guiBlockingSignal)
    : _runCommandSignal(std::move(runCommandSignal)) {
    _connections.Add(updateFieldDataSignal->Subscribe([this](const Game::LevelData& data) { Rebuild(data); }));
    _connections.Add(switchPatternSignal->Subscribe([this](int pattern) {
        // With 3 patterns a request for 5 edits pattern 2. The clamp needs at least one pattern
        // for a valid range, which Rebuild and the removal below both keep.
        Edited = std::clamp(pattern, 0, static_cast<int>(Patterns.size()) - 1);
        // A pattern is not compared with itself, so the comparison ends when its pattern becomes
        // the edited one.
        if (Compared == Edited) Compared = -1;
    }));
    // Stored as it comes; Render checks the range before using it, and -1 means no comparison.
    _connections.Add(comparePatternSignal->Subscribe([this](int pattern) { Compared = pattern; }));
    // The new pattern is a copy of the first, not of the edited one, which gives it the size the
    // others have. The edited pattern stays the same.
    _connections.Add(addPatternSignal->Subscribe([this] { Patterns.push_back(Patterns.front()); }));
    _connections.Add(removePatternSignal->Subscribe([this](int pattern) {
        // The last remaining pattern cannot be removed.
        if (Patterns.size() < 2 || pattern < 0 || pattern >= std::ssize(Patterns)) return;
        Patterns.erase(Patterns.begin() + pattern);
        if (Compared >= std::ssize(Patterns) || Compared == pattern) Compared = -1;
        // Keeps the index inside the shortened list: with the last of 3 patterns edited, 2 becomes
        // 1.
        Edited = std::min(Edited, static_cast<int>(Patterns.size()) - 1);
    }));
    _connections.Add(updateQueueSignal->Subscribe([this](int pattern, const std::vector<Game::ElementColor>& queue) {
        // A queue for a pattern that does not exist is ignored.
        if (pattern < 0 || pattern >= std::ssize(Patterns)) return;
        auto& colors = Patterns[static_cast<std::size_t>(pattern)].ColorsQueue;
        colors.clear();
        for (auto color : queue) colors.push_back(static_cast<int>(color));
    }));
    _connections.Add(updateBoosterQueueSignal->Subscribe([this](int pattern, const std::vector<int>& queue) {
        if (pattern < 0 || pattern >= std::ssize(Patterns)) return;
        Patterns[static_cast<std::size_t>(pattern)].BoosterQueue = queue;
    }));
    _connections.Add(guiBlockingSignal->Subscribe([this](bool blocked) { Blocked = blocked; }));
}

// Shows a new level. The patterns are read aside and put in place at the end, so the grid ends up
// with the whole level or, when something fails to read, with one empty 9x9 board and an error in
// the log.
void FieldCreator::Rebuild(const Game::LevelData& data) {
    std::vector<Game::LevelEditorFormatField> fields;
    if (!data.Patterns.IsNull()) {
        if (auto read = Json::FromValue(data.Patterns, fields, Json::Naming::CamelCase); !read) {
            Engine::Log::Error("Unable to show the level's board: fields: {0}", read.Error());
            fields.clear();
        }
    }
    std::vector<EditorPattern> patterns;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EditorPattern pattern;
        if (auto error = EditorPattern::FromFormat(fields[i], pattern)) {
            Engine::Log::Error("Unable to show the level's board: fields[{0}]: {1}", i, *error);
            // One bad pattern drops those already read as well, so a level is not shown with part
            // of its patterns.
            patterns.clear();
            break;
        }
        patterns.push_back(std::move(pattern));
    }
    // Also the way for a level with no patterns yet; it keeps the list from being empty.
    if (patterns.empty()) patterns.push_back(EditorPattern::Make(9, 9));
    Patterns = std::move(patterns);
    // The old indices belonged to the list just replaced.
    Edited = 0;
    Compared = -1;
    Hidden = false;
}

// Answers from where the pressable grid was last drawn, and false when there is no cell size yet.
// Index 11 on a board 9 wide is column 2, row 1; with the grid at 100, 50 and cells of 40 its
// centre is 100 + 2.5 * 40 = 200 and 50 + 1.5 * 40 = 110.
bool FieldCreator::CellCentre(int index, float& x, float& y) const {
    const EditorPattern& pattern = Patterns[static_cast<std::size_t>(Edited)];
    if (index < 0 || index >= pattern.Width * pattern.Height || _cellSize <= 0) return false;
    const int column = index % pattern.Width, row = index / pattern.Width;
    x = _cellX + (static_cast<float>(column) + 0.5F) * _cellSize;
    y = _cellY + (static_cast<float>(row) + 0.5F) * _cellSize;
    return true;
}

void FieldCreator::Render(float x, float y, float width, float height) {
    const EditorPattern& pattern = Current();
    const bool compare = Compared >= 0 && Compared < std::ssize(Patterns) && Compared != Edited;
    // The compared pattern is drawn at half scale and has the same number of columns, so it adds
    // half the width: 9 columns count as 13.5.
    const float columns = static_cast<float>(pattern.Width) * (compare ? 1.5F : 1.0F);
    // The tighter side decides. An area of 540 by 600 gives a 9x9 board cells of 60, or 540 / 13.5
    // = 40 with a comparison beside it. The limits keep cells pressable on a small screen and stop
    // them growing past 64 on a large one.
    const float cell = std::clamp(std::min(width / columns, height / static_cast<float>(pattern.Height)), 12.0F, 64.0F);
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(20, 34, 52, 255));
    ImGui::Begin("##board", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
    const float gridWidth = cell * static_cast<float>(pattern.Width);
    // Centred in the area; when the smallest cell size makes the grid wider than the area, it
    // starts at the left edge instead of before it.
    const float left = x + std::max(0.0F, (width - gridWidth * (compare ? 1.5F : 1.0F)) / 2);
    const float top = y + std::max(0.0F, (height - cell * static_cast<float>(pattern.Height)) / 2);
    // When hidden, the empty window is still drawn but its cells are not, so they cannot be
    // pressed either.
    if (!Hidden) {
        DrawPattern(pattern, left, top, cell, true);
        if (compare)
            DrawPattern(Patterns[static_cast<std::size_t>(Compared)], left + gridWidth + cell / 2, top, cell / 2,
                        false);
    }
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

// The order of drawing is the order of layers: the cell, its floor, the piece, the decorators,
// then the letters and lines on top.
void FieldCreator::DrawPattern(const EditorPattern& pattern, float x, float y, float cell, bool pressable) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // Only the pressable grid records its place, or the half-size one drawn after it would shift
    // what CellCentre answers.
    if (pressable) {
        _cellX = x;
        _cellY = y;
        _cellSize = cell;
    }
    for (int i = 0; i < pattern.Width * pattern.Height; ++i) {
        const int column = i % pattern.Width, row = i / pattern.Width;
        const ImVec2 at(x + static_cast<float>(column) * cell, y + static_cast<float>(row) * cell);
        // One pixel short of the cell, which leaves a thin gap between neighbours.
        const ImVec2 end(at.x + cell - 1, at.y + cell - 1);
        const ImVec2 centre(at.x + cell / 2, at.y + cell / 2);
        if (pressable) {
            ImGui::SetCursorScreenPos(at);
            const std::string id = "cell" + std::to_string(i);
            ImGui::InvisibleButton(id.c_str(), ImVec2(cell - 1, cell - 1),
                                   ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
            // The press is read from the mouse over the item, not from the button's own result,
            // which would not tell which button it was or report the middle one. IsMouseClicked
            // holds for the frame of the press, so holding the button down does not repeat the
            // command.
            if (!Blocked && ImGui::IsItemHovered()) {
                if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) _runCommandSignal->Fire(i, "left");
                else if (ImGui::IsMouseClicked(ImGuiMouseButton_Right)) _runCommandSignal->Fire(i, "right");
                else if (ImGui::IsMouseClicked(ImGuiMouseButton_Middle)) _runCommandSignal->Fire(i, "middle");
            }
        }
        const auto& slot = pattern.Cells[static_cast<std::size_t>(i)];
        // A place without a cell is only outlined. Its button was already made above, so a press
        // can put the cell there.
        if (!slot) {
            draw->AddRect(at, end, IM_COL32(60, 70, 90, 255));
            continue;
        }
        const Game::LevelCellFormat& c = *slot;
        draw->AddRectFilled(at, end, c.Water ? IM_COL32(40, 90, 160, 255) : IM_COL32(205, 215, 225, 255));
        if (c.Floor)
            draw->AddRectFilled(ImVec2(at.x + 2, at.y + 2), ImVec2(end.x - 2, end.y - 2),
                                c.Floor->Kind == "oil" ? IM_COL32(40, 40, 40, 200) : IM_COL32(120, 200, 140, 200));
        if (c.Element) {
            // Only a chip shows its colour; other pieces share one brown and are told apart by
            // their label.
            const auto& e = *c.Element;
            draw->AddCircleFilled(centre, cell * 0.36F,
                                  e.Kind == "chip" ? ColorOf(e.Color) : IM_COL32(110, 90, 70, 255));
            const std::string label = Short(e);
            if (!label.empty())
                draw->AddText(ImVec2(at.x + 3, centre.y - ImGui::GetFontSize() / 2), IM_COL32(255, 255, 255, 255),
                              label.c_str());
            if (e.Mark) draw->AddCircle(centre, cell * 0.2F, IM_COL32(255, 255, 255, 255), 0, 2);
        }
        // Each decorator is drawn 3 pixels further in than the one before, at 1, 4, 7 and so on,
        // so the first in the list is the outermost, as Apply inserts it.
        if (c.Decorators)
            for (std::size_t d = 0; d < c.Decorators->size(); ++d)
                draw->AddRect(
                    ImVec2(at.x + 1 + static_cast<float>(d) * 3, at.y + 1 + static_cast<float>(d) * 3),
                    ImVec2(end.x - 1 - static_cast<float>(d) * 3, end.y - 1 - static_cast<float>(d) * 3),
                    (*c.Decorators)[d].Kind == "box" ? ColorOf((*c.Decorators)[d].Color) : IM_COL32(150, 90, 40, 255),
                    0, 0, 3);
        if (c.Emitter)
            draw->AddText(ImVec2(centre.x - 4, at.y), IM_COL32(255, 80, 0, 255),
                          (std::string("E") + Arrow(c.EmitDirection)).c_str());
        if (c.Turn)
            draw->AddText(ImVec2(end.x - 12, end.y - ImGui::GetFontSize()), IM_COL32(0, 0, 0, 255), Arrow(c.Turn));
        if (c.Exit) draw->AddText(ImVec2(at.x + 2, end.y - ImGui::GetFontSize()), IM_COL32(0, 120, 0, 255), "X");
        // Both kinds of trap share one letter, so the grid does not tell them apart.
        if (c.TrapLock || c.TrapSleep)
            draw->AddText(ImVec2(at.x + 2, end.y - ImGui::GetFontSize()), IM_COL32(160, 0, 160, 255), "T");
        if (c.Route) draw->AddLine(ImVec2(at.x, centre.y), ImVec2(end.x, centre.y), IM_COL32(200, 150, 0, 255), 2);
    }
}

}  // namespace Tidewell::LevelEditor
