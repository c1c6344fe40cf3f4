#pragma once
// A chain of at most 5 coins (the label carries the whole amount, after a plus sign) flying from one
// point into the hard-currency figure. Coins leave every 0.1 s; 1.5 − 0.1 × coins seconds after the start
// the chain plays "accrual_money" and runs its landing callback, while late coins may still land, and it
// goes 2 s later with its coins and label. Without an audio player it is silent.
// Template settings (layout data): _coinIcon (the first coin and template of the others), _amount (the
// label, hidden in the template).
#include <memory>

#include "commerce/Fly/BaseFlyBonusView.h"
#include "commerce/Fly/FlyViewFactory.h"
#include "core/Audio/IAudioPlayer.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Purchasing {

class FlyCoinChainView : public BaseFlyBonusView, public Inject::IInjectable {
public:
    using Factory = FlyViewFactory<FlyCoinChainView>;

    static constexpr const char* CoinSpawnSoundId = "win_money";
    static constexpr const char* CoinDestroySoundId = "accrual_money";
    static constexpr int MaxCoins = 5;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Initialize(int amount, Engine::Vector3 startPosition, bool withText);
    Engine::Vector3 GetScale() const;

    int Count() const { return _count; }
    UI::Label& AmountLabel() const { return *_amount; }

    JSON_FIELDS(_coinIcon, _amount)

protected:
    void Animate() override;

private:
    Engine::Routine Chain();
    void Play(const char* soundId);

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    UI::LayoutMember<UI::Image> _coinIcon;
    UI::LayoutMember<UI::Label> _amount;
    Engine::Vector3 _startPosition;
    int _count = 0;
    bool _withText = false;
};

}  // namespace Tidewell::Purchasing
