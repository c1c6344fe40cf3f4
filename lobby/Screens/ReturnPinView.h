#pragma once
// The return pin of the region map: shown at the top edge when the player's level lies above the visible
// part of the map, at the bottom edge when below, with a pop (fade in 0.1 s, scale from 0 with an
// out-back ease over 0.35 s); hidden by shrinking (in-back, 0.35 s) and fading from 0.25 s, its node
// left active at scale 0. While shown it stays at the edge it was shown at. A press raises
// ReturnButtonClick while the button component is enabled (the screen panel disables it during
// horizontal swipes). The top pin sits lower when EventShift is set (an event panel holds the top).
// Settings (layout data): _returnButton, _returnTransform, _returnCanvas, _returnFrame, _returnAvatar,
// _pinSprites (the bottom edge's frame, then the top edge's), _playerAvatar, _defaultPlayerAvatar (a
// sprite), _avatarAtlas.
#include <string>
#include <vector>

#include "core/Views/View.h"
#include "core/Widgets/Images/NetworkImage.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

class ReturnPinView : public View {
public:
    static constexpr double ShowFadeSeconds = 0.1;
    static constexpr double ScaleSeconds = 0.35;
    static constexpr double HideFadeAt = 0.25;
    static constexpr double HideFadeSeconds = 0.1;

    Engine::Event<> ReturnButtonClick;

    bool EventShift() const { return _eventShift; }
    void SetEventShift(bool shift) { _eventShift = shift; }
    bool Shown() const { return _active; }

    // The avatar text is not used.
    void InitializeByMediator(const std::string& avatar);
    void ShowReturnButton(bool behind);
    void HideReturnButton();
    // The pin for the top edge.
    void FlipPin();
    // The pin for the bottom edge.
    void RestorePin();
    // Empty: the default picture; an address (with "//"): downloaded; otherwise a picture of the atlas.
    void UpdateAvatar(const std::string& avatar);

    JSON_FIELDS(_returnButton, _returnTransform, _returnCanvas, _returnFrame, _returnAvatar, _pinSprites, _playerAvatar,
                _defaultPlayerAvatar, _avatarAtlas)

protected:
    void OnDestroy() override;

private:
    UI::LayoutMember<UI::Button> _returnButton;
    UI::LayoutMember<UI::RectTransform> _returnTransform;
    UI::LayoutMember<UI::CanvasGroup> _returnCanvas;
    UI::LayoutMember<UI::Image> _returnFrame;
    UI::LayoutMember<UI::RectTransform> _returnAvatar;
    std::vector<UI::SpriteRef> _pinSprites;
    UI::LayoutMember<NetworkImage> _playerAvatar;
    UI::SpriteRef _defaultPlayerAvatar;
    SpriteAtlas _avatarAtlas;

    bool _active = false;
    bool _eventShift = false;
    Tween::Sequence _sequence;
    Engine::Connection _click;
};

}  // namespace Tidewell::Meta
