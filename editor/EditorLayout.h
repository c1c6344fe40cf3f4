#pragma once
// Where the editor's side panels go. On a wide screen they stand left and right of the board, full height; on
// a narrow one (a phone held upright) the board takes the upper half and the two panels share the lower half.
#include <imgui.h>

namespace Tidewell::LevelEditor {

struct EditorLayout {
    static constexpr float PanelWidth = 270;

    static bool Narrow(ImVec2 screen) { return screen.x < 1000; }
    static float SideTop(ImVec2 screen) {
        return Narrow(screen) ? static_cast<float>(static_cast<int>(screen.y / 2)) : 75;
    }
    static float SideHeight(ImVec2 screen) {
        return Narrow(screen) ? screen.y - SideTop(screen) - 150 : screen.y - 150;
    }
    static float SideWidth(ImVec2 screen) { return Narrow(screen) ? (screen.x - 30) / 2 : PanelWidth; }
    static float LevelX(ImVec2) { return 10; }
    static float ElementsX(ImVec2 screen) {
        return Narrow(screen) ? screen.x - 10 - SideWidth(screen) : screen.x - 280;
    }
};

}  // namespace Tidewell::LevelEditor
