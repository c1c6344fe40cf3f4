/*
 * Rebuilds a mesh of quads from a list of board cells. The setters and LateUpdate only mark the
 * vertices dirty; OnPopulateMesh later asks Corners for fresh positions and draws them. Corners
 * takes each cell from board to world, then to screen, then to the graphic's local space, so the
 * result depends on the camera at the moment of the rebuild.
 */
#include "game_ui/FieldLight/GameTutorialViewFieldLight.h"

#include "board_view/FieldViewUtils.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<GameTutorialViewFieldLight> registration;
}  // namespace

void GameTutorialViewFieldLight::SetSlots(std::optional<std::vector<Render::Vector2Int>> slots) {
    _slots = std::move(slots);
    SetVerticesDirty();
}

void GameTutorialViewFieldLight::SetFieldView(std::shared_ptr<const Game::IBoardLayout> fieldView) {
    _fieldView = std::move(fieldView);
    SetVerticesDirty();
}

// The camera may still be fitting the board while a step shows.
void GameTutorialViewFieldLight::LateUpdate() {
    if (_slots && !_slots->empty()) SetVerticesDirty();
}

std::vector<Render::Vector2> GameTutorialViewFieldLight::Corners() const {
    std::vector<Render::Vector2> corners;
    const UI::RectTransform* rect = GetRectTransform();
    const Render::Camera* camera = Render::Camera::Main();
    // With no board, cells, rectangle or camera the list is empty, and the mesh is cleared to
    // nothing.
    if (_fieldView == nullptr || !_slots || rect == nullptr || camera == nullptr) return corners;
    const Render::Vector2 half{Game::FieldViewUtils::TileSize.x / 2, Game::FieldViewUtils::TileSize.y / 2};
    // Through the screen with no camera of the interface's: the board lives in its own camera's world.
    const auto local = [&](Render::Vector2 world) {
        return rect->ScreenToLocal(camera->WorldToScreen({world.x, world.y, 0}));
    };
    for (const Render::Vector2Int cell : *_slots) {
        const Render::Vector2 centre = _fieldView->GridToWorldPosition(cell);
        // Two opposite corners are enough. With a 1 by 1 tile centred on (2, 3) they are (1.5,
        // 2.5) and (2.5, 3.5).
        const auto a = local({centre.x - half.x, centre.y - half.y});
        const auto b = local({centre.x + half.x, centre.y + half.y});
        // A cell is dropped whole, which keeps the list a multiple of four.
        if (!a || !b) continue;
        // Sorting again keeps the corner order the same even if the conversion flips an axis.
        const Render::Vector2 min{std::min(a->x, b->x), std::min(a->y, b->y)};
        const Render::Vector2 max{std::max(a->x, b->x), std::max(a->y, b->y)};
        corners.insert(corners.end(), {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}});
    }
    return corners;
}

void GameTutorialViewFieldLight::OnPopulateMesh(UI::MeshBuilder& mesh, const UI::LocalRect&) {
    mesh.Clear();
    const std::vector<Render::Vector2> corners = Corners();
    for (std::size_t i = 0; i + 3 < corners.size(); i += 4)
        mesh.AddQuad({corners[i], corners[i + 1], corners[i + 2], corners[i + 3]}, GetColor());
}

}  // namespace Tidewell::Tutorials
