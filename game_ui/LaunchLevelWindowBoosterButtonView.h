#pragma once
// A selectable booster slot of the level launch window's layout: locked, empty (its add icon asks for a
// purchase) or stocked (its press toggles the selection). Nothing places or listens to it yet.
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class LaunchLevelWindowBoosterButtonView : public View {
public:
    Engine::Event<> PurchaseRequested;

    void Initialize(int amount, bool locked, bool preselected);
    void UpdateBoostersAmount(int amount);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    void OnMainButtonClicked();

    JSON_FIELDS(_mainButton, _lockedSprite, _selectButton, _unselectButton, _amountLabel, _addIcon, _lockedAmountLabel,
                _lockedAddIcon)

private:
    void UpdateConfiguration();
    void WriteAmount();

    UI::LayoutMember<UI::Button> _mainButton;
    UI::LayoutMember<Engine::Node> _lockedSprite;
    UI::LayoutMember<Engine::Node> _selectButton;
    UI::LayoutMember<Engine::Node> _unselectButton;
    UI::LayoutMember<UI::Label> _amountLabel;
    UI::LayoutMember<Engine::Node> _addIcon;
    UI::LayoutMember<UI::Label> _lockedAmountLabel;
    UI::LayoutMember<Engine::Node> _lockedAddIcon;
    int _amount = 0;
    bool _selected = false;
    bool _locked = false;
    Engine::Connection _mainClick;
};

}  // namespace Tidewell::Game
