/*
 * Shows a satellite as one sprite picked by level and disposes of the view one fixed step after
 * its removal starts, with no animation. Awake finds or adds the sprite renderer that Initialize
 * and the layer methods then use, so it has to run first for the sprite to appear.
 */
#include "board_view/Obstacles/SatelliteView.h"

#include "board/Elements/Pieces/Satellite.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<SatelliteView> registration;

}  // namespace

void SatelliteView::Awake() {
    BaseElementView::Awake();
    Engine::Node& on = _renderer.Get() != nullptr ? *_renderer.Get() : GetNode();
    auto* renderer = on.GetComponent<Render::SpriteRenderer>();
    if (renderer == nullptr) renderer = &on.AddComponent<Render::SpriteRenderer>();
    _spriteRenderer = renderer;
}

const std::string& SatelliteView::GetSpriteByLevel(int level) const {
    if (level == 2) return _satelliteOff;
    if (level == 1) return _satelliteOn;
    throw std::logic_error("Unknown element type");
}

void SatelliteView::Initialize(const Satellite& satellite) {
    const std::string& sprite = GetSpriteByLevel(satellite.Level);
    if (auto* renderer = Renderer()) renderer->SetSprite(PieceArt::Sprite(sprite));
    InitLayer(FieldViewUtils::Layers::Base);
}

int SatelliteView::Layer() const {
    const auto* renderer = Renderer();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

void SatelliteView::SetLayer(int layer) {
    if (auto* renderer = Renderer()) renderer->SetSortingOrder(layer);
}

void SatelliteView::RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) {
    (void)isTargetElement;
    (void)options;
    PlaySound(DestroySoundId);
    // The id ties the pending answer to this removal: both paths below call onComplete only if
    // Release(id) succeeds, then dispose of the view.
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    // A routine that did not start would never answer, so the removal then finishes at once.
    if (StartRoutine(RemovalRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

// Both parameters are taken by value because the coroutine outlives the RemoveElement call that
// starts it.
Engine::Routine SatelliteView::RemovalRoutine(std::uint64_t id, Action onComplete) {
    co_await Engine::WaitFixedStep{};
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
