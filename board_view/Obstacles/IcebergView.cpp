/*
 * Draws one sprite and ends its removal one fixed step after the request. Awake finds or adds the
 * renderer that the layer methods work on, so they do nothing, or report 0, without it. A removal
 * registers its answer with Hold, and Release decides who gives it.
 */
#include "board_view/Obstacles/IcebergView.h"

#include "board/Elements/Pieces/Iceberg.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<IcebergView> registration;

}  // namespace

void IcebergView::Awake() {
    BaseElementView::Awake();
    Engine::Node& on = _renderer.Get() != nullptr ? *_renderer.Get() : GetNode();
    auto* renderer = on.GetComponent<Render::SpriteRenderer>();
    // A node without a renderer gets one, so the template need only name the node.
    if (renderer == nullptr) renderer = &on.AddComponent<Render::SpriteRenderer>();
    _spriteRenderer = renderer;
    renderer->SetSprite(PieceArt::Sprite(_sprite));
}

void IcebergView::Initialize(const Iceberg& iceberg) {
    (void)iceberg;
    InitLayer(FieldViewUtils::Layers::Base);
}

int IcebergView::Layer() const {
    const auto* renderer = Renderer();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

void IcebergView::SetLayer(int layer) {
    if (auto* renderer = Renderer()) renderer->SetSortingOrder(layer);
}

void IcebergView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    (void)options;
    PlaySound(DestroySoundId);
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    // The routine gets a copy of onComplete, because the lines below still need it when no routine
    // starts.
    if (StartRoutine(RemovalRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine IcebergView::RemovalRoutine(std::uint64_t id, Action onComplete) {
    co_await Engine::WaitFixedStep{};
    // Release comes first: if the held answer has already been given, onComplete must not run a
    // second time.
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
