/*
 * Shows a chest as one of two sprites chosen by level, and lets a later Switch change the picture
 * on the same view. Awake settles the renderer that Switch and the layer methods use. Removal
 * plays its sound at once, then reports completion and disposes of the view after a fixed step.
 */
#include "board_view/Pieces/ChestView.h"

#include "board/Elements/Pieces/Chest.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ChestView> registration;

}  // namespace

void ChestView::Awake() {
    BaseElementView::Awake();
    Engine::Node& on = _renderer.Get() != nullptr ? *_renderer.Get() : GetNode();
    auto* renderer = on.GetComponent<Render::SpriteRenderer>();
    if (renderer == nullptr) renderer = &on.AddComponent<Render::SpriteRenderer>();
    _spriteRenderer = renderer;
}

const std::string& ChestView::SpriteName(int level) const {
    if (level == 2) return _chestClosed;
    if (level == 1) return _chestOpened;
    throw std::logic_error("Unknown element type");
}

void ChestView::Initialize(const Chest& chest) {
    Switch(chest.Level);
    InitLayer(FieldViewUtils::Layers::Base);
}

void ChestView::Switch(int level) {
    // The name is looked up before the renderer is checked, so a bad level throws even when there
    // is nothing to draw on.
    const std::string& name = SpriteName(level);
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetSprite(PieceArt::Sprite(name));
}

int ChestView::Layer() const {
    const auto* renderer = _spriteRenderer.Get();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

void ChestView::SetLayer(int layer) {
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetSortingOrder(layer);
}

void ChestView::RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) {
    (void)ignoreDestroyAinmation;
    (void)options;
    PlaySound(DestroySoundId);
    // Both ways out below call onComplete only if Release(id) returns true, which ties the call to
    // this hold.
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    // When the routine cannot start, completion and disposal happen inside this call, without the
    // fixed step.
    if (StartRoutine(RemovalRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine ChestView::RemovalRoutine(std::uint64_t id, Action onComplete) {
    co_await Engine::WaitFixedStep{};
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
