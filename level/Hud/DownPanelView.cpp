/*
 * Wires the bottom bar's buttons to one click handler, which shows or hides the upgrade panel and
 * then repaints the icons. The panel's own active state is the truth about open or closed; the bar
 * remembers just the index of the last button clicked. InitializeByMediator has to run first, as
 * it fills the panel and connects the clicks.
 */
#include "level/Hud/DownPanelView.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<DownPanelView> registration;

// An empty reference leaves the image with the sprite it has.
void Show(UI::Image& image, const UI::SpriteRef& sprite) {
    if (!sprite.Empty()) image.SetSprite(sprite.Get());
}
}  // namespace

void DownPanelView::InitializeByMediator(PlayerStats& playersStats, FireBookStats& fireBookStats,
                                         EarthBookStats& earthBookStats, AirBookStats& airBookStats,
                                         MagicSchool battleSchool) {
    _upgradePanelView->Initialize(playersStats, fireBookStats, earthBookStats, airBookStats, battleSchool);
    _lastActiveButton = 0;
    // Drops the connections of an earlier call, so that initializing twice does not make one click
    // toggle the panel twice.
    _clicks.Clear();
    for (auto& member : _downButtons) {
        UI::Button& button = *member;
        _clicks.Add(button.OnClick().AddListener([this, &button] { OnButtonClick(button); }));
    }
    const auto enable = [](UI::Button& button, UI::Image& icon, bool active) {
        button.SetInteractable(active);
        icon.SetEnabled(active);
    };
    enable(*_firsBookButton, *_firstBookIcon, fireBookStats.IsActive);
    enable(*_secondBookButton, *_secondBookIcon, earthBookStats.IsActive);
    enable(*_threeBookButton, *_threeBookIcon, airBookStats.IsActive);
}

void DownPanelView::OnButtonClick(UI::Button& button) {
    // Stays -1 for a button outside the list.
    int index = -1;
    for (std::size_t i = 0; i < _downButtons.size(); ++i)
        if (_downButtons[i].Get() == &button) index = static_cast<int>(i);
    Engine::Node& panel = _upgradePanelView->GetNode();
    // The index counts only while the panel is open. From a hidden panel, button 1 opens it,
    // button 2 keeps it open and becomes the last, and button 2 again hides it.
    if (!panel.ActiveSelf()) panel.SetActive(true);
    else if (index == _lastActiveButton) panel.SetActive(false);
    _lastActiveButton = index;
    // Comes after the panel is switched, because UpdateImage reads the panel's new state to pick
    // the sprites.
    UpdateImage(button.GetImage());
}

void DownPanelView::UpdateImage(const UI::Image* clickedImage) {
    const bool shown = _upgradePanelView->GetNode().ActiveSelf();
    // An icon lights only if it is the clicked button's own image, compared by address, and the
    // panel shows; the others go back to normal.
    const auto show = [shown, clickedImage](UI::Image& icon, const UI::SpriteRef& normal, const UI::SpriteRef& active) {
        Show(icon, shown && &icon == clickedImage ? active : normal);
    };
    show(*_statBookIcon, _statBookNormal, _statBookActive);
    show(*_firstBookIcon, _firstBookNormal, _firstBookActive);
    show(*_secondBookIcon, _secondBookNormal, _secondBookActive);
    show(*_threeBookIcon, _threeBookNormal, _threeBookActive);
}

}  // namespace Tidewell::Game
