#pragma once
// The field view's services to the board's rules, bound in the game scene's container before the field view
// exists: the cell centres of the board's layout (IBoardLayout) and a chip's view for its mark
// (IChipMarkViews), each asked of the field view the scene placed for the level. Without one (a level without
// a board) a cell's grid position stands for its centre and no chip has a view.
#include "board/Obstacles/IChipMarkViews.h"
#include "board/Turn/BoardLayout.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Scene;
}

namespace Tidewell::Game {

class FieldView;

class FieldViewServices final : public IBoardLayout, public IChipMarkViews {
public:
    // The scene must outlive the services (the scene's container holds them); `boardRoot` names the scene
    // object the field view is placed under.
    FieldViewServices(Engine::Scene& scene, std::string boardRoot) : _scene(scene), _boardRoot(std::move(boardRoot)) {}

    Render::Vector2 GridToWorldPosition(Render::Vector2Int cell) const override;
    IChipMarkView* GetChipView(const std::shared_ptr<IElement>& chip) override;

    // The placed field view; null before the board is placed or without one.
    FieldView* View() const;

private:
    Engine::Scene& _scene;
    std::string _boardRoot;
    mutable Engine::Ref<FieldView> _view;
};

}  // namespace Tidewell::Game
