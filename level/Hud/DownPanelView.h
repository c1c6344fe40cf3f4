#pragma once
// The battle screen's bottom bar: its buttons open and close the upgrade panel (the button pressed last
// closes it again) and light their icon while the panel shows. The book buttons work only for the books
// the player has put in a book slot.
#include <vector>

#include "core/Player/AirBookStats.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/MagicSchool.h"
#include "core/Player/PlayerStats.h"
#include "core/Views/View.h"
#include "level/Hud/UpgradePanelView.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class DownPanelView : public View {
public:
    void InitializeByMediator(PlayerStats& playersStats, FireBookStats& fireBookStats, EarthBookStats& earthBookStats,
                              AirBookStats& airBookStats, MagicSchool battleSchool);
    void OnButtonClick(UI::Button& button);
    void UpdateImage(const UI::Image* clickedImage);

    JSON_FIELDS(_upgradePanelView, _downButtons, _firsBookButton, _secondBookButton, _threeBookButton, _statBookIcon,
                _firstBookIcon, _secondBookIcon, _threeBookIcon, _statBookNormal, _statBookActive, _firstBookNormal,
                _firstBookActive, _secondBookNormal, _secondBookActive, _threeBookNormal, _threeBookActive)

private:
    UI::LayoutMember<UpgradePanelView> _upgradePanelView;
    std::vector<UI::LayoutMember<UI::Button>> _downButtons;
    UI::LayoutMember<UI::Button> _firsBookButton;
    UI::LayoutMember<UI::Button> _secondBookButton;
    UI::LayoutMember<UI::Button> _threeBookButton;
    UI::LayoutMember<UI::Image> _statBookIcon;
    UI::LayoutMember<UI::Image> _firstBookIcon;
    UI::LayoutMember<UI::Image> _secondBookIcon;
    UI::LayoutMember<UI::Image> _threeBookIcon;
    UI::SpriteRef _statBookNormal;
    UI::SpriteRef _statBookActive;
    UI::SpriteRef _firstBookNormal;
    UI::SpriteRef _firstBookActive;
    UI::SpriteRef _secondBookNormal;
    UI::SpriteRef _secondBookActive;
    UI::SpriteRef _threeBookNormal;
    UI::SpriteRef _threeBookActive;
    int _lastActiveButton = 0;
    Engine::ConnectionSet _clicks;
};

}  // namespace Tidewell::Game
