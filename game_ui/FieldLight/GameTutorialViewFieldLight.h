#pragma once
// The board cells a game-scene tutorial step lights through the dim: one quad of one tile over every cell, in
// the graphic's colour. Cells are board cells (x column, y row); the board's layout places them, seen through
// the main camera, so the quads cover the cells wherever the board stands on screen. Cells off the board are
// placed by the same rule.
#include <memory>
#include <optional>
#include <vector>

#include "board/Turn/BoardLayout.h"
#include "platform/render/Vector2Int.h"
#include "platform/ui/Graphic.h"

namespace Tidewell::Tutorials {

class GameTutorialViewFieldLight : public UI::Graphic {
public:
    const std::optional<std::vector<Render::Vector2Int>>& Slots() const { return _slots; }
    // Rebuilt before the next frame is drawn.
    void SetSlots(std::optional<std::vector<Render::Vector2Int>> slots);
    void SetFieldView(std::shared_ptr<const Game::IBoardLayout> fieldView);

    // The quads' corners in the graphic's local space, four a cell in the mesh's order.
    std::vector<Render::Vector2> Corners() const;

protected:
    void OnPopulateMesh(UI::MeshBuilder& mesh, const UI::LocalRect& rect) override;
    void LateUpdate() override;

private:
    std::shared_ptr<const Game::IBoardLayout> _fieldView;
    std::optional<std::vector<Render::Vector2Int>> _slots;
};

}  // namespace Tidewell::Tutorials
