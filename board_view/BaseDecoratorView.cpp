/*
 * Nests one piece view inside another. SetElementView hangs the inner view under the decorator's
 * body, RemoveElementView detaches and disposes of it, and SwitchElementView does the removal
 * before the new view goes in. Install, and SpawnElement when nested animation is asked for, are
 * passed on to the inner view if there is one.
 */
#include "board_view/BaseDecoratorView.h"

namespace Tidewell::Game {

void BaseDecoratorView::SetElementView(BaseElementView* elementView) {
    _elementView = elementView;
    if (elementView == nullptr) return;
    elementView->SetDecorated(true);
    Engine::Node* body = BodyTransform() != nullptr ? BodyTransform() : &GetNode();
    elementView->GetNode().SetParent(body, false);
    elementView->GetNode().SetLocalPosition(Engine::Vector3::Zero());
}

void BaseDecoratorView::RemoveElementView() {
    BaseElementView* inner = _elementView.Get();
    if (inner == nullptr) return;
    // Cleared first, so that a call back into this decorator during the disposal finds no inner
    // view.
    _elementView = nullptr;
    inner->GetNode().SetParent(nullptr, true);
    inner->SetDecorated(false);
    inner->Dispose();
}

void BaseDecoratorView::SwitchElementView(BaseElementView* elementView) {
    RemoveElementView();
    SetElementView(elementView);
}

void BaseDecoratorView::Install(bool withAnimation) {
    BaseElementView::Install(withAnimation);
    if (BaseElementView* inner = _elementView.Get()) inner->Install(withAnimation);
}

void BaseDecoratorView::SpawnElement(bool withNestedAnimation, Action onComplete) {
    BaseElementView* inner = _elementView.Get();
    if (inner != nullptr && withNestedAnimation) {
        // The inner view now owns onComplete, hence the return: it must not run here as well.
        inner->SpawnElement(false, std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

void BaseDecoratorView::Dispose() {
    RemoveElementView();
    BaseElementView::Dispose();
}

}  // namespace Tidewell::Game
