#pragma once
// The lobby's lives gauge: the lives as a percentage of the maximum, the unlimited-lives icon, a tooltip
// saying whether energy is being restored, and an add button (raising AddButtonClicked) for the lives
// store. Flying hearts land on the heart icon. The mediator subscribes to AddButtonClicked after
// Initialize: the button raises the event as it stands at the press.
#include <functional>
#include <memory>

#include "commerce/Fly/BaseFlyBonusView.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class HealthPanelView : public View, public Inject::IInjectable {
public:
    static constexpr const char* LiveAppearSoundId = "live_appear";

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    Engine::Event<> AddButtonClicked;

    void Initialize(float health, float maxHealth, int repairTimeout, int infinityLivesTime);
    void UpdateHealth(float health, float maxHealth, int repairTimeout, int infinityLivesTime);
    void UpdateHealthTimeLabel(float health, float maxHealth, int repairTimeout, int infinityLivesTime);
    // Takes the flight under the panel's parent (keeping its place on screen) and flies it to the heart.
    void CollectBonus(Purchasing::BaseFlyBonusView& view, std::function<void()> onComplete);
    void PlayLiveChangeSound(bool isUpHealth);

    JSON_FIELDS(_normalHealthIcon, _healthTimeLabel, _fullHealthLabel, _infinityIcon, _addButtonView, _tooltipLabel)

private:
    UI::LayoutMember<Engine::Node> _normalHealthIcon;
    UI::LayoutMember<UI::Label> _healthTimeLabel;
    UI::ComponentRef<UI::Label> _fullHealthLabel;
    UI::LayoutMember<Engine::Node> _infinityIcon;
    UI::LayoutMember<UI::Button> _addButtonView;
    UI::LayoutMember<UI::Label> _tooltipLabel;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    Engine::Connection _addClick;
};

}  // namespace Tidewell::Meta
