#pragma once
// One avatar choice of the edit-profile window: a picture (a sprite, or one from the network by its
// address) in a frame; while selected, the active frame and the check box show instead of the plain frame.
// Its press raises ToggleButtonClicked.
// Layout members: _mainButton, _image (a NetworkImage), _frame, _activeFrame, _checkbox.
#include <string>

#include "core/Views/View.h"
#include "core/Widgets/Images/NetworkImage.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Meta {

class EditProfileWindowAvatarButtonView : public View {
public:
    Engine::Event<> ToggleButtonClicked;

    void Initialize(const std::string& imageURL, bool preselected);
    void Initialize(Render::SpritePtr sprite, bool preselected);
    void UpdateImage(const std::string& imageUrl);

    bool Selected() const { return _selected; }
    // A different value updates the frames; the same value does nothing.
    void SetSelected(bool selected);

    NetworkImage& Image() const { return *_image; }

    JSON_FIELDS(_mainButton, _image, _frame, _activeFrame, _checkbox)

private:
    void InternalInitialize();
    void UpdateElementsConfiguration();

    UI::LayoutMember<UI::Button> _mainButton;
    UI::LayoutMember<NetworkImage> _image;
    UI::LayoutMember<Engine::Node> _frame;
    UI::LayoutMember<Engine::Node> _activeFrame;
    UI::LayoutMember<Engine::Node> _checkbox;
    Engine::Connection _click;
    bool _selected = false;
};

}  // namespace Tidewell::Meta
