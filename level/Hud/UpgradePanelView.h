#pragma once
// The battle's upgrade panel: four tabs (the hero, the fire, earth and air books), each listing its stats
// as rows copied from the row template. A row's buy button spends essence on a battle upgrade of that
// stat, which acts at once on the level's copy; its help button opens the stat's description.
#include <memory>
#include <vector>

#include "board/Game.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Player/AirBookStats.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/MagicSchool.h"
#include "core/Player/PlayerStats.h"
#include "core/Views/View.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "level/Hud/UpgradePanelButton.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class UpgradePanelView : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<Tidewell::ViewState> viewState, std::shared_ptr<Audio::IAudioPlayer> audioPlayer,
                  Inject::Optional<UI::LayoutLoader> layouts) {
        _game = std::move(game);
        _pushWindowSignal = std::move(pushWindowSignal);
        ViewState = std::move(viewState);
        _audioPlayer = std::move(audioPlayer);
        _layouts = std::move(layouts);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // The records stay the caller's; they must live as long as the panel (the level's battle copies do).
    void Initialize(PlayerStats& playersStats, FireBookStats& fireBookStats, EarthBookStats& earthBookStats,
                    AirBookStats& airBookStats, MagicSchool battleSchool);
    void SetPlayerStatsView();
    void SetFireBookStatsView();
    void SetEarthBookStatsView();
    void SetAirBookStatsView();
    void OnUpgradeClick(UpgradePanelButton& button, StatFloatProperty& property);
    void OnInfoButtonClick(const StatFloatProperty& property);

    MagicSchool CurrentBook() const { return _currentBook; }

    JSON_FIELDS(_upgradePanelButtonTemplate, _backGround, _buttonsParent, _playerStatsButton, _fireBookStatsButton,
                _earthBookStatsButton, _airBookStatsButton, _physicBackground, _fireBackground, _earthBackground,
                _airBackground, _passiveView, _firePassive, _earthPassive, _airPassive)

    std::shared_ptr<Tidewell::ViewState> ViewState;

private:
    void ShowTab(MagicSchool school, const UI::SpriteRef& background, std::vector<StatFloatProperty*> stats);

    std::shared_ptr<Game> _game;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<UI::LayoutLoader> _layouts;

    UI::LayoutMember<UpgradePanelButton> _upgradePanelButtonTemplate;
    UI::LayoutMember<UI::Image> _backGround;
    UI::LayoutMember<Engine::Node> _buttonsParent;
    UI::LayoutMember<UI::Button> _playerStatsButton;
    UI::LayoutMember<UI::Button> _fireBookStatsButton;
    UI::LayoutMember<UI::Button> _earthBookStatsButton;
    UI::LayoutMember<UI::Button> _airBookStatsButton;
    UI::SpriteRef _physicBackground;
    UI::SpriteRef _fireBackground;
    UI::SpriteRef _earthBackground;
    UI::SpriteRef _airBackground;
    UI::LayoutMember<UI::Image> _passiveView;
    UI::SpriteRef _firePassive;
    UI::SpriteRef _earthPassive;
    UI::SpriteRef _airPassive;

    PlayerStats* _playersStats = nullptr;
    FireBookStats* _fireBookStats = nullptr;
    EarthBookStats* _earthBookStats = nullptr;
    AirBookStats* _airBookStats = nullptr;
    MagicSchool _currentBook = MagicSchool::Phisycal;
    Engine::ConnectionSet _tabClicks;
    Engine::ConnectionSet _rowEvents;
};

}  // namespace Tidewell::Game
