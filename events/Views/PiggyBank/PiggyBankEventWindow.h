#pragma once
// The piggy bank's window: the saved coins on a bar from 0 to the capacity with the minimum marked, a text
// for the stage the box is in, and the buy button, which reads "Continue" until the minimum is reached and
// then shows the product's price on a green button. Its sound, when the event queued one, plays once.
// Settings (layout data): _priceLabel, _hardCurrencyLabel, _minCurrencyLabel, _maxCurrencyLabel, _infoLabel,
// _slider, _buyButton, _helpButton, the buy button's green sprites _greenNormal and _greenPressed, the marks
// _minCurrencyConfirmed and _maxCurrencyConfirmed, and _minCurrency (the minimum's marker on the bar).
#include <memory>
#include <optional>
#include <string>

#include "core/Audio/IAudioPlayer.h"
#include "core/Purchasing/StoreProduct.h"
#include "core/Windows/Window.h"
#include "events/PiggyBankEvent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Events {

class PiggyBankEventWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/PiggyBankEventWindow";
    // The width of the bar, from the capacity's end.
    static constexpr float BarWidth = 380;

    Engine::Event<> BuyButtonClicked;
    Engine::Event<> HelpButtonClicked;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(*this);
    }

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(PiggyBankEvent& gameEvent,
                              const std::shared_ptr<Purchasing::StoreProduct>& moneyBoxProduct);
    void UpdateView(const PiggyBankEventSettings& settings, const std::optional<std::string>& price, int hardCurrency);
    void SetInfoLabel(int hardCurrency, const PiggyBankEventSettings& eventSetting);

    JSON_FIELDS_DERIVED(Window, _priceLabel, _hardCurrencyLabel, _minCurrencyLabel, _maxCurrencyLabel, _infoLabel,
                        _slider, _buyButton, _helpButton, _greenNormal, _greenPressed, _minCurrencyConfirmed,
                        _maxCurrencyConfirmed, _minCurrency)

private:
    UI::LayoutMember<UI::Label> _priceLabel;
    UI::LayoutMember<UI::Label> _hardCurrencyLabel;
    UI::LayoutMember<UI::Label> _minCurrencyLabel;
    UI::LayoutMember<UI::Label> _maxCurrencyLabel;
    UI::LayoutMember<UI::Label> _infoLabel;
    UI::LayoutMember<UI::Slider> _slider;
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Button> _helpButton;
    UI::SpriteRef _greenNormal;
    UI::SpriteRef _greenPressed;
    UI::LayoutMember<Engine::Node> _minCurrencyConfirmed;
    UI::LayoutMember<Engine::Node> _maxCurrencyConfirmed;
    UI::LayoutMember<UI::RectTransform> _minCurrency;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    Engine::Connection _buyClick;
    Engine::Connection _helpClick;
};

}  // namespace Tidewell::Events
