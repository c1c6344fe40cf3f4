#pragma once
// The lobby's settings: the effects and music switches, the full-screen switch (only where full screen is
// available), the player id with the application version and a copy button, the language with its button,
// and the profile, rate and support buttons. The window only shows states; its buttons raise its events on
// the window's first frame on, and the mediator answers them. The copy button is the window's own: it puts
// the id into the system clipboard and toggles the "copied" tooltip for 1 s.
// Layout members: _profileButton, _rateButton, _supportButton, _localeButton, _localeText, _musicButton,
// _effectsButton, the enable and disable icons of music, effects and full screen, _fullscreenButton (a
// PointerDownArea), _idLabel, _clipboardButton, _coppyTooltip.
#include <memory>
#include <string>

#include "core/Widgets/Tooltips/Tooltip.h"
#include "core/Windows/Window.h"
#include "lobby/Hub/PointerDownArea.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Device.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class SettingsWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/SettingsWindow";
    static constexpr float CopyTooltipTime = 1.0f;

    INJECT_METHOD(std::shared_ptr<Engine::Device> device) { _device = std::move(device); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<SettingsWindow&>(*this));
    }

    Engine::Event<> SupportButtonClicked;
    Engine::Event<> ProfileButtonClicked;
    Engine::Event<> RateButtonClicked;
    Engine::Event<> LocaleButtonClicked;
    Engine::Event<> EffectsStateToggleButtonClicked;
    Engine::Event<> MusicStateToggleButtonClicked;
    Engine::Event<> FullscreenToggleButtonClicked;

    // The two Facebook flags are carried for the callers' sake; the window offers no Facebook control.
    void InitializeByMediator(const std::string& playerId, bool effectsMute, bool musicMute, bool rateuAvaliable,
                              bool facebookAvailable, bool facebookConnected, const std::string& locale,
                              bool fullscreenAvailable, bool fullscreen);
    void UpdateEffectsButton(bool mute);
    void UpdateMusicButton(bool mute);
    void UpdateRateUsState(bool rateUsAvailable);
    // The code in upper case ("en" shows as "EN").
    void UpdateLocale(const std::string& locale);
    void UpdateFullscreenState(bool fullscreen);
    void CoppyToClipboard();

    // "ID: <id> (ver. <version>)".
    static std::string IdText(const std::string& playerId, const std::string& version);

    JSON_FIELDS_DERIVED(Window, _profileButton, _rateButton, _supportButton, _localeButton, _localeText, _musicButton,
                        _effectsButton, _musicEnableIcon, _musicDisableIcon, _effectsEnableIcon, _effectsDisableIcon,
                        _fullscreenButton, _fullscreenEnableIcon, _fullscreenDisableIcon, _idLabel, _clipboardButton,
                        _coppyTooltip)

protected:
    void Start() override;

private:
    std::shared_ptr<Engine::Device> _device;
    UI::LayoutMember<UI::Button> _profileButton;
    UI::LayoutMember<UI::Button> _rateButton;
    UI::LayoutMember<UI::Button> _supportButton;
    UI::LayoutMember<UI::Button> _localeButton;
    UI::LayoutMember<UI::Label> _localeText;
    UI::LayoutMember<UI::Button> _musicButton;
    UI::LayoutMember<UI::Button> _effectsButton;
    UI::LayoutMember<UI::Image> _musicEnableIcon;
    UI::LayoutMember<UI::Image> _musicDisableIcon;
    UI::LayoutMember<UI::Image> _effectsEnableIcon;
    UI::LayoutMember<UI::Image> _effectsDisableIcon;
    UI::LayoutMember<PointerDownArea> _fullscreenButton;
    UI::LayoutMember<UI::Image> _fullscreenEnableIcon;
    UI::LayoutMember<UI::Image> _fullscreenDisableIcon;
    UI::LayoutMember<UI::Label> _idLabel;
    UI::LayoutMember<UI::Button> _clipboardButton;
    UI::LayoutMember<Tooltip> _coppyTooltip;
    Engine::ConnectionSet _controls;
    bool _fullscreenAvailable = false;
    std::string _playerId;
};

}  // namespace Tidewell::Meta
