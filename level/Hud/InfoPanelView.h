#pragma once
// The battle's information panel: the hero's attack, regeneration and health (looked at every frame once
// started, written when they change), the current wave with its enemies' attack and health, and the wave's
// time running out on a slider.
#include <memory>
#include <optional>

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
    // What the hero's texts show, so that a frame that changes none of it formats nothing.
    struct PlayerShown {
        float attack = 0;
        bool attackPercent = false;
        bool equipAttack = false;
        float equipAttackValue = 0;
        bool equipAttackPercent = false;
        float regen = 0;
        float health = 0;
        float summaryHealth = 0;
        friend bool operator==(const PlayerShown&, const PlayerShown&) = default;
    };

    const PlayerStats* _playerStats = nullptr;
    bool _isInit = false;
    std::optional<PlayerShown> _playerShown;
    Tween::Handle _waweTween;
};

}  // namespace Tidewell::Game
