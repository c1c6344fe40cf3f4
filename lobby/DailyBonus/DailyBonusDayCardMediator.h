#pragma once
// Flies today's card's arrow to the points bar (a copy of the arrow, carried by a FlyObjectView), and on
// CollectBonus sends the card's rewards to the lobby's panels: coins as a chain of 4 into the hard-currency
// panel, lives to the lives panel, boosters to the play button, each announced with its bonus-collect
// signal (the rewards are already granted).
#include <functional>
#include <memory>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "lobby/DailyBonus/DailyBonusDayCardView.h"
#include "platform/inject/Inject.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Meta {

class DailyBonusDayCardMediator : public Mediator<DailyBonusDayCardView, DailyBonusDayCardMediator> {
public:
    static constexpr const char* CollectSoundId = "daily_bonus_add";
    static constexpr int CoinsInChain = 4;

    INJECT_METHOD(std::shared_ptr<Purchasing::FlyCoinChainView::Factory> flyChainViewFactory,
                  std::shared_ptr<Purchasing::FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal,
                  Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<UI::LayoutLoader> layouts) {
        _flyChainViewFactory = std::move(flyChainViewFactory);
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
        _audioPlayer = std::move(audioPlayer);
        _layouts = std::move(layouts);
    }

protected:
    void OnRegister() override;

private:
    void Rewarding();
    void StartArrowFly(Engine::Node* target, std::function<void()> onComplete);

    std::shared_ptr<Purchasing::FlyCoinChainView::Factory> _flyChainViewFactory;
    std::shared_ptr<Purchasing::FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<UI::LayoutLoader> _layouts;
};

}  // namespace Tidewell::Meta
