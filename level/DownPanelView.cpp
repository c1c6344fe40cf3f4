/*
 * Wires a row of buttons to one shared upgrade panel and keeps the book icons in step with it.
 * InitializeByMediator has to run first, as it sets up the panel, the click listeners and which
 * books can be used. A click then goes to OnButtonClick, which opens or closes the panel, and on
 * to UpdateImage, which redraws the four icons from the panel's resulting state.
 */
#include "level/DownPanelView.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<DownPanelView> registration;

void Show(UI::Image& image, const UI::SpriteRef& sprite) {
    if (!sprite.Empty()) image.SetSprite(sprite.Get());
}
}  // namespace

void DownPanelView::InitializeByMediator(PlayerStats& playersStats, FireBookStats& fireBookStats,
                                         EarthBookStats& earthBookStats, AirBookStats& airBookStats,
                                         MagicSchool battleSchool) {
    _upgradePanelView->Initialize(playersStats, fireBookStats, earthBookStats, airBookStats, battleSchool);
    _lastActiveButton = 0;
    // Emptied before the loop refills it, so a repeated initialisation does not pile up
    // connections from earlier calls.
    _clicks.Clear();
    for (auto& member : _downButtons) {
        UI::Button* button = member.Get();
        _clicks.Add(button->OnClick().AddListener([this, button] { OnButtonClick(*button); }));
    }
    const std::pair<UI::Button*, bool> books[] = {{_firsBookButton.Get(), fireBookStats.IsActive},
                                                  {_secondBookButton.Get(), earthBookStats.IsActive},
                                                  {_threeBookButton.Get(), airBookStats.IsActive}};
    UI::Image* icons[] = {_firstBookIcon.Get(), _secondBookIcon.Get(), _threeBookIcon.Get()};
    // Index i pairs a button with its icon, so both arrays must keep the same book order.
    for (std::size_t i = 0; i < 3; ++i) {
        books[i].first->SetInteractable(books[i].second);
        icons[i]->SetEnabled(books[i].second);
    }
}

void DownPanelView::OnButtonClick(UI::Button& button) {
    int index = -1;
    for (std::size_t i = 0; i < _downButtons.size(); ++i)
        if (_downButtons[i].Get() == &button) index = static_cast<int>(i);
    // From a closed panel, clicks on buttons 0, 2, 2 open it, leave it open with the highlight
    // moved, then close it.
    Engine::Node& panel = _upgradePanelView->GetNode();
    if (!panel.ActiveSelf()) panel.SetActive(true);
    else if (index == _lastActiveButton) panel.SetActive(false);
    _lastActiveButton = index;
    // Has to follow the SetActive calls, since UpdateImage reads whether the panel is active.
    UpdateImage(button.GetImage());
}

void DownPanelView::UpdateImage(const UI::Image* clickedImage) {
    const bool shown = _upgradePanelView->GetNode().ActiveSelf();
    const struct {
        UI::Image* icon;
        const UI::SpriteRef& normal;
        const UI::SpriteRef& active;
    } icons[] = {{_statBookIcon.Get(), _statBookNormal, _statBookActive},
                 {_firstBookIcon.Get(), _firstBookNormal, _firstBookActive},
                 {_secondBookIcon.Get(), _secondBookNormal, _secondBookActive},
                 {_threeBookIcon.Get(), _threeBookNormal, _threeBookActive}};
    for (const auto& entry : icons)
        Show(*entry.icon, shown && entry.icon == clickedImage ? entry.active : entry.normal);
}

}  // namespace Tidewell::Game
