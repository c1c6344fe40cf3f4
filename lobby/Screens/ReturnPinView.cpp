/*
 * Shows and hides a return pin at the top or bottom of its parent, and loads the player's avatar
 * into it. Showing first places the pin for the chosen side, then fades and scales it in; hiding
 * plays the reverse. Both use _sequence, so starting one ends the other, and _active turns
 * repeated calls into no-ops.
 */
#include "lobby/Screens/ReturnPinView.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<ReturnPinView> registration;

// These offsets run from the parent edge the pin is anchored to: negative ones go down from the
// top, positive ones up from the bottom.
constexpr float TopPinY = -120;
constexpr float ShiftedTopPinY = -310;
constexpr float BottomPinY = 255;
constexpr float AvatarY = 11;

Tween::Handle Fade(UI::CanvasGroup& group, float to, double seconds) {
    UI::CanvasGroup* target = &group;
    return Tween::To([target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to,
                     seconds)
        .SetTarget(group);
}
}  // namespace

void ReturnPinView::InitializeByMediator(const std::string& avatar) {
    (void)avatar;
    // Dropping the earlier connection lets a repeated call replace the listener, so one press
    // still raises one event.
    _click.Disconnect();
    UI::Button* button = _returnButton.Get();
    _click = button->OnClick().AddListener([this, button] {
        if (button->Enabled()) ReturnButtonClick.Raise();
    });
}

void ReturnPinView::OnDestroy() {
    _click.Disconnect();
    _sequence.Kill();
}

void ReturnPinView::ShowReturnButton(bool behind) {
    // A pin already shown ignores the new side; it has to be hidden before it can move.
    if (_active) return;
    _active = true;
    if (behind) {
        FlipPin();
    } else {
        RestorePin();
    }
    Engine::Node& pin = _returnTransform->GetNode();
    pin.SetActive(true);
    _sequence.Kill();
    // The fade and the scaling start from zero, wherever a hide that was cut short had left them.
    _returnCanvas->SetAlpha(0);
    pin.SetLocalScale({0, 0, 0});
    _sequence = Tween::NewSequence();
    _sequence.Insert(0, Fade(*_returnCanvas, 1, ShowFadeSeconds))
        .Insert(0, Tween::Scale(pin, 1.0f, ScaleSeconds).SetEase(Tween::Ease::OutBack));
}

void ReturnPinView::HideReturnButton() {
    if (!_active) return;
    _active = false;
    _sequence.Kill();
    Engine::Node& pin = _returnTransform->GetNode();
    // A show that was cut short is brought to full size and opacity first, so hiding starts from
    // the same state each time.
    pin.SetLocalScale({1, 1, 1});
    _returnCanvas->SetAlpha(1);
    _sequence = Tween::NewSequence();
    _sequence.Insert(0, Tween::Scale(pin, 0.0f, ScaleSeconds).SetEase(Tween::Ease::InBack))
        .Insert(HideFadeAt, Fade(*_returnCanvas, 0, HideFadeSeconds));
}

void ReturnPinView::FlipPin() {
    // Sprite 1 frames the pin at the top and sprite 0 at the bottom; when the list is too short,
    // the frame keeps its current sprite.
    if (_pinSprites.size() > 1) _returnFrame->SetSprite(_pinSprites[1].Get());
    _returnAvatar->SetAnchoredPosition({0, -AvatarY});
    _returnTransform->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With anchor and pivot both at the top centre, the offset is the gap between the two top
    // edges: 120 units, or 310 with _eventShift.
    _returnTransform->SetPivot({0.5f, 1});
    _returnTransform->SetAnchoredPosition({0, _eventShift ? ShiftedTopPinY : TopPinY});
}

void ReturnPinView::RestorePin() {
    if (!_pinSprites.empty()) _returnFrame->SetSprite(_pinSprites[0].Get());
    _returnAvatar->SetAnchoredPosition({0, AvatarY});
    _returnTransform->SetAnchors({0.5f, 0}, {0.5f, 0});
    _returnTransform->SetPivot({0.5f, 0});
    _returnTransform->SetAnchoredPosition({0, BottomPinY});
}

void ReturnPinView::UpdateAvatar(const std::string& avatar) {
    if (avatar.empty()) {
        _playerAvatar->LoadImage(_defaultPlayerAvatar.Get());
    } else if (avatar.find("//") != std::string::npos) {
        _playerAvatar->LoadImage(avatar);
    } else {
        const auto& names = _avatarAtlas.sprites;
        // A name missing from the atlas is just logged; the load below is tried all the same.
        if (std::find(names.begin(), names.end(), avatar) == names.end())
            Engine::Log::Warning("No avatar {0} in {1}", avatar, _avatarAtlas.name);
        _playerAvatar->LoadImage(UI::SpriteRef(avatar).Get());
    }
}

}  // namespace Tidewell::Meta
