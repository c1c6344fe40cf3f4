/*
 * Forwards the board's questions to a field view that is looked up on first need and then
 * remembered.
 */
#include "level/Scene/FieldViewServices.h"

#include "board_view/Field/FieldView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace Tidewell::Game {

FieldView* FieldViewServices::View() const {
    // A failed search is not remembered, so calls made before the board is placed do no harm to
    // later ones.
    if (FieldView* view = _view.Get()) return view;
    Engine::Node* root = _scene.FindRoot(_boardRoot);
    _view = root != nullptr ? root->GetComponentInChildren<FieldView>(true) : nullptr;
    return _view.Get();
}

Render::Vector2 FieldViewServices::GridToWorldPosition(Render::Vector2Int cell) const {
    if (const FieldView* view = View()) return view->GridToWorldPosition(cell);
    // Without a view, cell (3, 2) gives the point (3.0, 2.0).
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

IChipMarkView* FieldViewServices::GetChipView(const std::shared_ptr<IElement>& chip) {
    FieldView* view = View();
    return view != nullptr ? view->GetChipView(chip) : nullptr;
}

}  // namespace Tidewell::Game
