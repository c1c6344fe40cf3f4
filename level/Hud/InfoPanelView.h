#pragma once
// The battle's information panel: the hero's attack, regeneration and health (every frame once started),
// the current wave with its enemies' attack and health, and the wave's time running out on a slider.
#include <memory>

#include "board/Game.h"
#include "board/WaweOptions.h"
#include "core/Player/PlayerStats.h"
#include "core/Views/View.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tidewell::Game {

class InfoPanelView : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(std::shared_ptr<Game> game) { _game = std::move(game); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void DrawPlayerInfo();
    void OnWaweStart(const WaweOptions& options);

    JSON_FIELDS(_playerAttack, _playerRegen, _enemyAttack, _enemyHealth, _wawe, _playerHealth, _healthSlider,
                _waweSlider)

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _waweTween.Kill(); }

private:
    std::shared_ptr<Game> _game;
    UI::LayoutMember<UI::Label> _playerAttack;
    UI::LayoutMember<UI::Label> _playerRegen;
    UI::LayoutMember<UI::Label> _enemyAttack;
    UI::LayoutMember<UI::Label> _enemyHealth;
    UI::LayoutMember<UI::Label> _wawe;
    UI::LayoutMember<UI::Label> _playerHealth;
    UI::LayoutMember<UI::Slider> _healthSlider;
    UI::LayoutMember<UI::Slider> _waweSlider;
    const PlayerStats* _playerStats = nullptr;
    bool _isInit = false;
    Tween::Handle _waweTween;
};

}  // namespace Tidewell::Game
