/*
 * Shows one string of a scrolling list as a picture, by passing it as the sprite to the image
 * bound from the layout.
 */
#pragma once
// One picture of the avatar reel.
#include <string>

#include "core/Widgets/Scroll/BaseScrollCell.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"

namespace Tidewell::Game {

class AvatarsCell : public BaseScrollCell<std::string> {
public:
    // Keeps no copy of the string, so a later call simply replaces the picture.
    void UpdateContent(const std::string& avatar) override { _image->SetSprite(avatar); }

    JSON_FIELDS(_image)

private:
    UI::LayoutMember<UI::Image> _image;
};

}  // namespace Tidewell::Game
