// The level editor in a real window under a virtual X display, with the X server's mouse and keyboard: reached
// from the lobby's developer panel, a new 7 x 7 level painted with three chip colours and a red-chip goal, saved,
// played to a win in the game scene and back in the editor. Each step's frame is kept for a look (the tests' shots
// folder, "editor-window").
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board_view/Field/FieldView.h"
#include "core/Random/GameplayRandom.h"
#include "editor/LevelEditorUI.h"
#include "editor/Scene/LevelEditorScene.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "tests/app/WindowRoadFixture.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

constexpr int Side = 7;
// The goals' rows of the level panel are pushed under their index; red chips are the fourteenth.
constexpr int RedChipsGoal = 13;
// A draw of colours in which taps on the emitters in turn collect the three red chips.
constexpr std::uint64_t Seed = 1;

class EditorWindow : public Testing::WindowRoadFixture {
protected:
    LevelEditor::LevelEditorUI* Editor() {
        Engine::Scene* scene = road->Runtime().Scenes().GetScene(LevelEditor::LevelEditorScene::Name);
        Engine::Node* node = scene != nullptr ? scene->FindRoot("LevelEditorUI") : nullptr;
        return node != nullptr ? node->GetComponent<LevelEditor::LevelEditorUI>() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) road->Runtime().Step();
    }

    // Where the interface's control `label` of the window `window` takes the pointer (under the pushed id `scope`
    // when given): the pointer is moved over the window until the interface reports the control under it.
    std::optional<Render::Vector2> Locate(const char* window, const std::string& label,
                                          std::optional<int> scope = std::nullopt) {
        ImGuiWindow* found = ImGui::FindWindowByName(window);
        if (found == nullptr || !found->WasActive) return std::nullopt;
        // The control may sit in a child of the window, which has its own ids.
        const auto matches = [&](ImGuiID hovered) {
            for (ImGuiWindow* each : ImGui::GetCurrentContext()->Windows) {
                if (!each->WasActive || (each != found && each->RootWindow != found)) continue;
                const ImGuiID seed = scope ? ImHashData(&*scope, sizeof(int), each->ID) : each->ID;
                if (ImHashStr(label.c_str(), 0, seed) == hovered) return true;
            }
            return false;
        };
        const ImRect rect = found->Rect();
        for (float y = rect.Min.y + 4; y < rect.Max.y; y += 8)
            for (float x = rect.Min.x + 4; x < rect.Max.x; x += 12) {
                if (!mouse->MoveTo({x, y}, Picture)) return std::nullopt;
                Frames(1);
                const ImGuiID hovered = ImGui::GetCurrentContext()->HoveredId;
                if (hovered != 0 && matches(hovered)) return Render::Vector2{x, y};
            }
        return std::nullopt;
    }
    bool Click(const char* window, const std::string& label, std::optional<int> scope = std::nullopt) {
        const auto at = Locate(window, label, scope);
        if (!at) {
            ADD_FAILURE() << "no control " << label << " in " << window;
            return false;
        }
        return ClickAt(*at);
    }
    bool ClickAt(Render::Vector2 at, unsigned int button = 1) {
        if (!mouse->Press(at, Picture, button)) return false;
        Frames(1);
        if (!mouse->Release(at, Picture, button)) return false;
        Frames(3);
        return true;
    }
    // A text field's whole text replaced by typing: to its end, its characters rubbed out, the new ones typed.
    bool TypeInto(const char* window, const std::string& label, const std::string& text,
                  std::optional<int> scope = std::nullopt) {
        if (!Click(window, label, scope)) return false;
        bool typed = Press("End");
        for (int i = 0; i < 6; ++i) typed = typed && Press("BackSpace");
        typed = typed && mouse->Type(text) && Press("Return");
        Frames(3);
        return typed;
    }
    // A key pressed for a frame, with a modifier held around it when given.
    bool Press(const std::string& key, const char* held = nullptr) {
        if (held != nullptr && !mouse->KeyDown(held)) return false;
        Frames(1);
        const bool down = mouse->KeyDown(key);
        Frames(1);
        const bool up = mouse->KeyUp(key);
        Frames(1);
        if (held != nullptr) mouse->KeyUp(held);
        Frames(2);
        return down && up;
    }
    bool ClickCell(int index, unsigned int button = 1) {
        float x = 0, y = 0;
        if (!Editor()->Field().CellCentre(index, x, y)) return false;
        return ClickAt({x, y}, button);
    }

    Game::Game* LevelOrNull() {
        Inject::Container* game = road->SceneContainer("Game");
        return game != nullptr ? game->Resolve<Game::Game>().get() : nullptr;
    }
    Game::Game& Level() { return *LevelOrNull(); }
    // The screen point of a free emitter whose cell below is free too (a launch that would stay in the emitter
    // fills it), taken in turn from the `turn`th: the pieces spread over the columns.
    std::optional<Render::Vector2> FreeEmitter(int turn) {
        Engine::Node* board = road->Runtime().Scenes().GetScene("Game")->FindRoot("Board");
        auto* field = board != nullptr ? board->GetComponentInChildren<Game::FieldView>() : nullptr;
        if (field == nullptr) return std::nullopt;
        const auto& cells = *Level().Field;
        std::vector<Render::Vector2Int> free;
        for (const auto& slot : cells) {
            if (slot == nullptr || !slot->Emitter || slot->Element != nullptr || slot->Position.y < 1) continue;
            const auto& below = cells.Item(slot->Position.x, slot->Position.y - 1);
            if (below != nullptr && below->Element == nullptr) free.push_back(slot->Position);
        }
        if (free.empty()) return std::nullopt;
        const Render::Vector2 world = field->GridToWorldPosition(free[static_cast<std::size_t>(turn) % free.size()]);
        return Render::Camera::Main()->WorldToScreen({world.x, world.y, 0});
    }
    bool BoardReady() {
        const Game::Game* found = LevelOrNull();
        if (found == nullptr) return false;
        const Game::Game& game = *found;
        return game.Prepared && game.Started && game.FieldAtRest() && !game.UILockedNow() && !game.ElementEmitted;
    }
    void Shot(const std::string& name) { WindowRoadFixture::Shot("editor-window", name); }
};

TEST_F(EditorWindow, ANewLevelPaintedSavedPlayedToAWinAndBackInTheEditor) {
    ASSERT_NO_FATAL_FAILURE(StartInTheWindow());
    road->Profile().CheatPanel = true;  // a developer's profile
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    ASSERT_TRUE(WindowOnTheDisplay());
    road->Run(1);

    // The developer panel's editor tab opens the editor.
    ASSERT_TRUE(Click("##cp", "CP"));
    ASSERT_TRUE(Click("##cheat", "CHEAT"));
    ASSERT_TRUE(Click("##main", "Редактор"));
    Shot("1-developer-panel");
    ASSERT_TRUE(Click("##main", "Открыть редактор"));
    ASSERT_TRUE(road->RunUntil([this] { return Editor() != nullptr; }, SceneSeconds));
    Frames(5);
    Shot("2-editor");

    // A 7 x 7 board: a row of emitters, an empty row, four full rows of three colours, no bottom row.
    ASSERT_TRUE(TypeInto("##field", "##fieldWidth", std::to_string(Side)));
    ASSERT_TRUE(TypeInto("##field", "##fieldHeight", std::to_string(Side)));
    ASSERT_TRUE(Click("##field", "Обновить"));
    ASSERT_EQ(Editor()->Field().Current().Cells.size(), static_cast<std::size_t>(Side * Side));
    ASSERT_TRUE(Click("Кисти###elements", "Ячейки###catCells"));
    ASSERT_TRUE(Click("Кисти###elements", "###emitter"));
    for (int x = 0; x < Side; ++x) ASSERT_TRUE(ClickCell(x));
    for (int x = 0; x < Side; ++x) ASSERT_TRUE(ClickCell((Side - 1) * Side + x, 2));  // the middle button
    static constexpr const char* Chips[] = {"###chipGreen", "###chipBlue", "###chipRed"};
    for (int colour = 0; colour < 3; ++colour) {
        ASSERT_TRUE(Click("Кисти###elements", Chips[colour]));
        for (int y = 2; y < 6; ++y)
            for (int x = 0; x < Side; ++x)
                if ((x + 2 * y) % 3 == colour) {
                    ASSERT_TRUE(ClickCell(y * Side + x));
                }
    }
    const auto& cells = Editor()->Field().Current().Cells;
    EXPECT_TRUE(cells[0] && cells[0]->Emitter) << "an emitter";
    EXPECT_FALSE(cells[(Side - 1) * Side]) << "no bottom row";
    ASSERT_TRUE(cells[4 * Side] && cells[4 * Side]->Element);
    EXPECT_EQ(cells[4 * Side]->Element->Color, "red");

    // Moves, and the goal to reach with them.
    ASSERT_TRUE(TypeInto("Уровень###level", "##moves", "40"));
    ASSERT_TRUE(Click("Уровень###level", "Цели###settingsTasks"));
    ASSERT_TRUE(Click("Уровень###level", "Красные фишки", RedChipsGoal));
    ASSERT_TRUE(TypeInto("Уровень###level", "##amount", "3", RedChipsGoal));
    Shot("3-painted");

    // Saved under a name of its own, then again with the keys.
    ASSERT_TRUE(Click("##actions", "Сохранить Как"));
    Shot("4-save-dialog");
    ASSERT_TRUE(Click("Сохранить уровень###fileDialog", "OK"));
    const fs::path saved = Editor()->Actions().LevelPath();
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(fs::exists(saved)) << saved;
    const auto written = fs::last_write_time(saved);
    ASSERT_TRUE(Press("s", "Control_L"));
    EXPECT_GE(fs::last_write_time(saved), written);

    // Played: taps on the first free emitter until the goal is reached.
    road->Project().Resolve<GameplayRandom>()->SetSeed(Seed);
    ASSERT_TRUE(Click("##actions", "Играть"));
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    ASSERT_TRUE(road->RunUntil([this] { return BoardReady(); }, SceneSeconds));
    Shot("5-playing");
    int taps = 0;
    bool finished = false, won = false;
    // The level's end is seen while its scene is still there: a decided level goes back to the editor.
    const auto decided = [&] {
        Game::Game* game = LevelOrNull();
        if (game != nullptr && game->Finished && !finished) {
            finished = true;
            won = game->AllTasksCompleted();
            Shot("6-decided");
        }
        return finished || game == nullptr;
    };
    while (taps < 30) {
        ASSERT_TRUE(road->RunUntil([&] { return decided() || BoardReady(); }, SceneSeconds))
            << "after " << taps << " taps: at rest " << Level().FieldAtRest() << ", locks " << Level().UILockCount();
        if (decided()) break;
        const auto emitter = FreeEmitter(taps);
        ASSERT_TRUE(emitter) << "no free emitter after " << taps << " taps";
        const int moves = Level().Moves;
        ASSERT_TRUE(ClickAt(*emitter));
        ++taps;
        ASSERT_TRUE(road->RunUntil([&] { return decided() || Level().Moves < moves; }, 5))
            << "tap " << taps << " launched nothing";
    }
    ASSERT_TRUE(finished) << "not decided in " << taps << " taps";
    EXPECT_TRUE(won) << "a win: the goal reached";

    // Back in the editor with the same level and file.
    ASSERT_TRUE(road->RunUntil([this] { return Editor() != nullptr; }, 60));
    Frames(5);
    EXPECT_EQ(Editor()->Actions().LevelPath(), saved.string());
    EXPECT_EQ(Editor()->Field().Current().Cells.size(), static_cast<std::size_t>(Side * Side));
    Shot("7-back-in-the-editor");
}

}  // namespace
}  // namespace Tidewell
