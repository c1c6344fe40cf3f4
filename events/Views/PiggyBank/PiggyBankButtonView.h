#pragma once
// The lobby's piggy-bank button: while the event is active it shows the saved amount, or "Full" in red once
// the box is at its capacity. After a won level it starts from the amount before the level; a coin flies
// out with "+N", the button bumps and the number steps up. No countdown.
// Settings (layout data): those of EventButtonView, _valueLabel, _valueGradualCounterLabel, _coin.
#include <functional>
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Widgets/GradualCounterLabel.h"
#include "events/Views/Common/EventButtonView.h"
#include "events/Views/Common/FlyingUIIconView.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/render/Color.h"
#include "platform/tween/Handle.h"

namespace Tidewell::Events {

class PiggyBankButtonView : public EventButtonView, public Inject::IInjectable {
public:
    static constexpr const char* CoinAppearSoundId = "Moneybox_Coin_Appear";

    INJECT_METHOD(Inject::Optional<LobbySceneOptions> sceneOptions, Inject::Optional<Audio::IAudioPlayer> audioPlayer) {
        _sceneOptions = std::move(sceneOptions);
        _audioPlayer = std::move(audioPlayer);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void UpdateState(IGameEvent* gameEvent) override;
    void UpdateTimer(std::chrono::seconds time) override;
    void UpdateCurrencyReward(int amount, bool force);
    void PlayChargingAnimation(int delta, int amount, bool shouldInrease, std::function<void()> onComplete);
    void PlayFullnessAnimation();
    void SetColor(bool isFull);
    Engine::Routine PlayChargingAnimationRoutine(int delta, int amount, std::function<void()> onComplete);
    Engine::Routine PlayFullAnimationRoutine(int delta, int amount, std::function<void()> onComplete);

    JSON_FIELDS_DERIVED(EventButtonView, _valueLabel, _valueGradualCounterLabel, _coin)

protected:
    void Awake() override;

private:
    std::shared_ptr<LobbySceneOptions> _sceneOptions;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    UI::LayoutMember<UI::Label> _valueLabel;
    UI::LayoutMember<GradualCounterLabel> _valueGradualCounterLabel;
    UI::LayoutMember<FlyingUIIconView> _coin;
    int _maxHardCurrencyForReward = 0;
    Render::Color _valueLabelStartColor;
    Tween::Handle _colorTween;
};

}  // namespace Tidewell::Events
