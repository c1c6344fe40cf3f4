#pragma once
// The level's fold-out menu: the main button folds and unfolds it; inside are the effects switch, the music
// switch and the exit button. A press held outside the unfolded plate folds it. Every fold or unfold by the
// player is counted as a "settings_click" when the analytics client is there.
#include <memory>
#include <string>

#include "board/Game.h"
#include "core/Views/View.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Game {

class MenuView : public View, public Inject::IInjectable {
public:
    Engine::Event<> MainButtonClicked;
    Engine::Event<> ExitButtonClicked;
    Engine::Event<> EffectsStateToggleButtonClicked;
    Engine::Event<> MusicStateToggleButtonClicked;

    INJECT_METHOD(Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> analytics) { _analytics = std::move(analytics); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Initialize(bool effectsMute, bool musicMute, std::shared_ptr<Game> game);
    void UpdateEffectsButtonState(bool mute);
    void UpdateMusicButtonState(bool mute);
    void UpdateEffectsState(bool mute) { UpdateEffectsButtonState(mute); }
    void UpdateMusicState(bool mute) { UpdateMusicButtonState(mute); }
    void ToggleMenuState();
    void Close();
    bool Opened() const { return _opened; }
    // A click event of the level's menu: the level and the coming move's number.
    void PushClickEvent(const std::string& subType) const;

    JSON_FIELDS(_mainButton, _musicButton, _effectsButton, _exitButton, _musicEnableIcon, _musicDisableIcon,
                _effectsEnableIcon, _effectsDisableIcon, _menuPlate, _menuContent)

protected:
    void Update() override;

private:
    void OnExitButtonClicked();
    // Folds or unfolds: the content is shown exactly while the menu is open.
    void ApplyOpened();

    std::shared_ptr<TWSAnalytics::TWSAnalyticsEvents> _analytics;
    UI::LayoutMember<UI::Button> _mainButton;
    UI::LayoutMember<UI::Button> _musicButton;
    UI::LayoutMember<UI::Button> _effectsButton;
    UI::LayoutMember<UI::Button> _exitButton;
    UI::LayoutMember<UI::Image> _musicEnableIcon;
    UI::LayoutMember<UI::Image> _musicDisableIcon;
    UI::LayoutMember<UI::Image> _effectsEnableIcon;
    UI::LayoutMember<UI::Image> _effectsDisableIcon;
    // The area a held press keeps the menu open in; it takes in the main button and the buttons inside.
    UI::LayoutMember<UI::RectTransform> _menuPlate;
    // What unfolds.
    UI::LayoutMember<Engine::Node> _menuContent;
    bool _opened = false;
    std::shared_ptr<Game> _game;
    Engine::Connection _mainClick;
    Engine::Connection _musicClick;
    Engine::Connection _effectsClick;
    Engine::Connection _exitClick;
};

}  // namespace Tidewell::Game
