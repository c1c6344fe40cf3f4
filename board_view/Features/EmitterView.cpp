/*
 * Shows one emitter cell as two pictures, an icon and a glow behind it, and fades the glow as the
 * emitter is held or let go. Awake makes the pictures, so it has to run before Initialize sets
 * their layers and places the node. Touch and Release share the `_active` flag and a single tween
 * handle: each flips the flag, kills the running fade and starts its own from the glow's present
 * alpha.
 */
#include "board_view/Features/EmitterView.h"

#include "board_view/BoardViewArt.h"
#include "board_view/FieldViewUtils.h"
#include "platform/engine/Node.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<EmitterView> registration;

}  // namespace

void EmitterView::Awake() {
    _rendererBackground = &BoardViewArt::AddPicture(GetNode(), "Background", _background, 1, 0);
    // The glow starts invisible, while the icon shows from the start.
    _rendererBackground->SetAlpha(0);
    _rendererIcon = &BoardViewArt::AddPicture(GetNode(), "Icon", _icon, 0.8f, 0);
}

void EmitterView::Initialize(Render::Vector2Int position, ElementDirection direction) {
    // Kept so that Touch(slot) can tell its own cell. PositionEmitter moves the node but leaves
    // this value alone.
    _position = position;
    _rendererIcon->SetSortingOrder(FieldViewUtils::Layers::Floor + 1);
    _rendererBackground->SetSortingOrder(FieldViewUtils::Layers::Floor);
    PositionEmitter(position, direction);
}

void EmitterView::PositionEmitter(Render::Vector2Int position, ElementDirection direction) {
    const Render::Vector2 centre = FieldViewUtils::ToWorldCoords(position);
    GetNode().SetLocalPosition({centre.x, centre.y, 0});
    // Zero stands for Down and for no direction, so the icon's artwork is taken to point down.
    float angle = 0;
    if (direction == ElementDirection::Left) angle = -90;
    if (direction == ElementDirection::Right) angle = 90;
    if (direction == ElementDirection::Up) angle = 180;
    GetNode().SetLocalRotation(angle);
}

void EmitterView::Touch(const Slot& slot) {
    if (slot.Position == _position) Touch();
}

void EmitterView::Release(const Slot& slot) {
    (void)slot;
    Release();
}

void EmitterView::Touch() {
    // A repeated press while held must not restart the fade.
    if (_active) return;
    _active = true;
    _tween.Kill();
    Render::SpriteRenderer* background = _rendererBackground;
    // The fade starts from whatever alpha the getter reads. A press while the glow is still at 0.2
    // goes from 0.2 to 0.5 without a jump.
    _tween = Tween::To([background] { return background->Alpha(); },
                       [background](float alpha) { background->SetAlpha(alpha); }, 0.5f, 0.15)
                 .SetTarget(GetNode());
    _tween.OnUpdate([this](float) {
        if (!_active) _tween.Kill();
    });
}

void EmitterView::Release() {
    // Releases arrive for any cell and from more than one signal. This test makes an emitter that
    // is not held ignore them, so the tap sound plays once per hold.
    if (!_active) return;
    if (_audioPlayer) _audioPlayer->Play(TapSoundId, false, false);
    _active = false;
    _tween.Kill();
    Render::SpriteRenderer* background = _rendererBackground;
    _tween = Tween::To([background] { return background->Alpha(); },
                       [background](float alpha) { background->SetAlpha(alpha); }, 0.0f, 0.1)
                 .SetTarget(GetNode());
    _tween.OnUpdate([this](float) {
        if (_active) _tween.Kill();
    });
}

}  // namespace Tidewell::Game
