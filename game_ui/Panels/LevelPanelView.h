#pragma once
// The number of the level being played, or an icon for a level that carries no number.
// Template: _levelLabel, _blitzIcon.
#include <string>

#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class LevelPanelView : public View {
public:
    // An empty text shows the icon alone.
    void Initialize(const std::string& level);

    UI::Label* LevelLabel() const { return _levelLabel.Get(); }
    UI::Image* BlitzIcon() const { return _blitzIcon.Get(); }

    JSON_FIELDS(_levelLabel, _blitzIcon)

private:
    UI::LayoutMember<UI::Label> _levelLabel;
    UI::LayoutMember<UI::Image> _blitzIcon;
};

}  // namespace Tidewell::Game
