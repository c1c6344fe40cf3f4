#pragma once
// The animated hard-currency figure of the lobby, the store window and wherever a scene places it: it
// counts to new totals, catches flying coins at its coin icon and opens the store from its add button.
// The mediator subscribes to AddButtonClicked before Initialize, since the button is bound to the
// handlers present then.
// Settings (layout data): _hardCurrencyLabel (a GradualCounterLabel), _addButtonView, _addButtonObject,
// _currencyIcon (where coins land), _coinChainStartPosition (coins of a won level start one unit above
// it), _useMovesPanels (the lobby's own panel among the screen panels).
#include <functional>
#include <memory>

#include "commerce/Fly/BaseFlyBonusView.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "core/Widgets/GradualCounterLabel.h"
#include "core/Widgets/TimeLock.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Purchasing {

class HardCurrencyPanelView : public View, public Inject::IInjectable {
public:
    static constexpr const char* ChangeSoundId = "crys_currency_flow";

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    Engine::Event<> AddButtonClicked;

    void Initialize(int hardCurrency);
    void PlayChangeSound();
    void UpdateHardCurrency(int hardCurrency, bool force);
    // Takes the flight under this panel's parent (keeping its place on screen) and flies it to the coin icon.
    void CollectBonus(BaseFlyBonusView& view, std::function<void()> onComplete);
    void DisableAddButton();
    void EnableAddButton();
    Engine::Vector3 GetFlyCoinsStartPosition() const;

    bool UseMovesPanels() const { return _useMovesPanels; }
    GradualCounterLabel& Counter() const { return *_hardCurrencyLabel; }
    Engine::Node& AddButtonObject() const { return *_addButtonObject; }
    Engine::Node& CurrencyIcon() const { return *_currencyIcon; }

    JSON_FIELDS(_hardCurrencyLabel, _addButtonView, _addButtonObject, _currencyIcon, _coinChainStartPosition,
                _useMovesPanels)

private:
    // One lock for every panel of the run, so panels counting together make one sound.
    static TimeLock& ChangeSoundLock();

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    UI::LayoutMember<GradualCounterLabel> _hardCurrencyLabel;
    UI::LayoutMember<UI::Button> _addButtonView;
    UI::LayoutMember<Engine::Node> _addButtonObject;
    UI::LayoutMember<Engine::Node> _currencyIcon;
    UI::LayoutMember<Engine::Node> _coinChainStartPosition;
    bool _useMovesPanels = false;
    Engine::Connection _labelUpdated;
    Engine::Connection _addClick;
};

}  // namespace Tidewell::Purchasing
