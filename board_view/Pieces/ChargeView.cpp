/*
 * Draws a charge by choosing a sprite from its level and turning the body node to face its
 * direction. Awake finds or makes the renderer and the waves skeleton, so it has to run before
 * Initialize, which skips the sprite when there is no renderer. The sprite's order follows
 * SetLayer, while the waves get a fixed order of their own in InitLayer. Removal goes to the base
 * class together with the destroy sound.
 */
#include "board_view/Pieces/ChargeView.h"

#include "board/Elements/Pieces/Charge.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <utility>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ChargeView> registration;

}  // namespace

void ChargeView::Awake() {
    BaseElementView::Awake();
    Engine::Node& on = _renderer.Get() != nullptr ? *_renderer.Get() : GetNode();
    auto* renderer = on.GetComponent<Render::SpriteRenderer>();
    // A node that already carries a renderer keeps it, so it does not end up with two.
    if (renderer == nullptr) renderer = &on.AddComponent<Render::SpriteRenderer>();
    _spriteRenderer = renderer;
    if (Engine::Node* node = _rendererWaves.Get())
        _waves = PieceArt::SkeletonOn(*node, PieceArt::Skeleton(Resources(), _wavesSkeleton));
}

void ChargeView::Initialize(const Charge& charge) {
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetSprite(PieceArt::Sprite(SpriteName(charge.Level)));
    Redirect(charge.GetDirection());
    InitLayer(FieldViewUtils::Layers::Base);
}

void ChargeView::Redirect(ElementDirection direction) {
    // A direction without a case of its own keeps 0. The angle replaces the body's rotation, so
    // repeated turns do not add up.
    float angle = 0;
    switch (direction) {
        case ElementDirection::Left:
            angle = -90;
            break;
        case ElementDirection::Up:
            angle = 180;
            break;
        case ElementDirection::Right:
            angle = 90;
            break;
        default:
            break;
    }
    Engine::Node& body = BodyTransform() != nullptr ? *BodyTransform() : GetNode();
    body.SetLocalRotation(angle);
}

int ChargeView::Layer() const {
    const auto* renderer = _spriteRenderer.Get();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

void ChargeView::SetLayer(int layer) {
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetSortingOrder(layer);
}

void ChargeView::InitLayer(int layer) {
    BaseElementView::InitLayer(layer);
    // Later SetLayer calls move the sprite but leave the waves at this order.
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
}

void ChargeView::Reveal(bool isDecorated) {
    BaseElementView::Reveal(isDecorated);
    SetAlpha(1);
}

void ChargeView::RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) {
    (void)ignoreDestroyAinmation;
    (void)options;
    RemoveAfterFixedStep(std::move(onComplete), DestroySoundId);
}

}  // namespace Tidewell::Game
