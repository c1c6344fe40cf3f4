#pragma once
// The base of the controls the pointer operates (buttons, toggles, sliders, scroll bars, input
// fields): an interactable flag, a target graphic (the graphic on its own node unless set), and how
// the target shows the control's state:
// - ColorTint (the default): the target's renderer colour becomes the state's colour;
// - SpriteSwap: the target image shows the pressed or disabled sprite as its override sprite (its
//   own sprite is the normal state; a state without a sprite shows the normal one);
// - None.
// States: Normal, Pressed (while the pointer that pressed it is down), Disabled (not interactable:
// its own flag off, or a canvas group above says so). The state shows from the frame's late update.
// Settings (layout data): interactable, targetGraphic (a path), transition, colors {normalColor,
// pressedColor, disabledColor}, spriteState {pressedSprite, disabledSprite}.
#include "platform/engine/Component.h"
#include "platform/json/Enum.h"
#include "platform/json/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/SpriteRef.h"

namespace UI {

class Image;

enum class Transition { None, ColorTint, SpriteSwap };
JSON_ENUM_NAMES(Transition, None, ColorTint, SpriteSwap)

struct ColorBlock {
    Render::Color normalColor = Render::Color::White();
    Render::Color pressedColor = Render::Color::FromBytes(200, 200, 200);
    Render::Color disabledColor = Render::Color::FromBytes(200, 200, 200, 128);
    JSON_FIELDS(normalColor, pressedColor, disabledColor)
};

struct SpriteState {
    SpriteRef pressedSprite;
    SpriteRef disabledSprite;
    JSON_FIELDS(pressedSprite, disabledSprite)
};

class Selectable : public Engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above allow it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic.Set(graphic); }
    // The target graphic when it is an image.
    Image* GetImage() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& state);
    void SetPressedSprite(Render::SpritePtr sprite);
    void SetDisabledSprite(Render::SpritePtr sprite);

    SelectionState CurrentState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    template <class V>
    void Fields(V& v) {
        v("interactable", _interactable);
        v("targetGraphic", _targetGraphic);
        v("transition", _transition);
        v("colors", _colors);
        v("spriteState", _spriteState);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Shows a state on the target graphic.
    virtual void DoStateTransition(SelectionState state);
    // Applies the current state now.
    void RefreshState();

private:
    bool _interactable = true;
    ComponentRef<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    bool _pressed = false;
    bool _stateShown = false;
    SelectionState _shownState = SelectionState::Normal;
};

}  // namespace UI
