#include "platform/ui/Selectable.h"

#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace UI {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) _pressed = false;
    RefreshState();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetNode()); }

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = _targetGraphic.Get()) return graphic;
    return GetNode().GetComponent<Graphic>();
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(TargetGraphic()); }

void Selectable::SetTransition(Transition transition) {
    if (transition == _transition) return;
    // Undo what the old transition showed.
    if (Graphic* graphic = TargetGraphic(); graphic != nullptr && _transition == Transition::ColorTint) {
        graphic->SetRendererColor(Render::Color::White());
    }
    if (Image* image = GetImage(); image != nullptr && _transition == Transition::SpriteSwap)
        image->SetOverrideSprite(nullptr);
    _transition = transition;
    _stateShown = false;
    RefreshState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    _stateShown = false;
    RefreshState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    _spriteState = state;
    _stateShown = false;
    RefreshState();
}

void Selectable::SetPressedSprite(Render::SpritePtr sprite) {
    _spriteState.pressedSprite = SpriteRef(std::move(sprite));
    _stateShown = false;
    RefreshState();
}

void Selectable::SetDisabledSprite(Render::SpritePtr sprite) {
    _spriteState.disabledSprite = SpriteRef(std::move(sprite));
    _stateShown = false;
    RefreshState();
}

Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return _pressed ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left || !IsInteractable()) return;
    _pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left) return;
    _pressed = false;
    RefreshState();
}

void Selectable::OnEnable() {
    _stateShown = false;
    RefreshState();
}

void Selectable::OnDisable() {
    _pressed = false;
    DoStateTransition(SelectionState::Normal);
    _stateShown = false;
}

void Selectable::LateUpdate() { RefreshState(); }

void Selectable::RefreshState() {
    const SelectionState state = CurrentState();
    if (_stateShown && state == _shownState) return;
    DoStateTransition(state);
    _shownState = state;
    _stateShown = true;
}

void Selectable::DoStateTransition(SelectionState state) {
    switch (_transition) {
        case Transition::None:
            return;
        case Transition::ColorTint: {
            Graphic* graphic = TargetGraphic();
            if (graphic == nullptr) return;
            const Render::Color color = state == SelectionState::Pressed    ? _colors.pressedColor
                                        : state == SelectionState::Disabled ? _colors.disabledColor
                                                                            : _colors.normalColor;
            graphic->SetRendererColor(color);
            return;
        }
        case Transition::SpriteSwap: {
            Image* image = GetImage();
            if (image == nullptr) return;
            const SpriteRef* sprite = state == SelectionState::Pressed    ? &_spriteState.pressedSprite
                                      : state == SelectionState::Disabled ? &_spriteState.disabledSprite
                                                                          : nullptr;
            image->SetOverrideSprite(sprite != nullptr ? sprite->Get() : nullptr);
            return;
        }
    }
}

}  // namespace UI
