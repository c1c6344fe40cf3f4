#pragma once
// The star tournament's rules, opened from its invitation and its table. A tap anywhere closes it, like
// every info window, and also launches the player's current level while that level is within the map
// (15 levels per location of the level chain's manifest). Until the manifest has been read, or when it
// cannot be, a tap only closes the window.
// Layout members: those of InfoWindow.
#include <memory>

#include "board/GameSignals.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Meta/MetaGame.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/ViewState.h"
#include "core/Windows/InfoWindow.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class StarTournamentInfoWindow : public InfoWindow {
public:
    static constexpr const char* Layout = "Layouts/Events/StarTournamentInfoWindow";

    INJECT_METHOD(Player& player, std::shared_ptr<ViewState> viewState, std::shared_ptr<Meta::MetaGame> metaGame,
                  std::shared_ptr<Game::PrefetchLevelDataSignal> prefetchLevelDataSignal,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal, Game::ILevelDataManager& levelDataManager) {
        _player = &player;
        _viewState = std::move(viewState);
        _metaGame = std::move(metaGame);
        _prefetchLevelDataSignal = std::move(prefetchLevelDataSignal);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _levelDataManager = &levelDataManager;
    }
    void InjectFrom(Inject::Container& container) override {
        InfoWindow::InjectFrom(container);
        container.Inject(static_cast<StarTournamentInfoWindow&>(*this));
    }

    void OnPointerClick(UI::PointerEventData& eventData) override;

    // The highest level a tap launches; 0 until the manifest has been read.
    int MaxLevel() const { return _maxLevel; }

protected:
    void Start() override;

private:
    // The map shows whole locations of this many levels each.
    static constexpr int MapLocationLevels = 15;

    Engine::Routine GetMaxLevel();

    Player* _player = nullptr;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<Meta::MetaGame> _metaGame;
    std::shared_ptr<Game::PrefetchLevelDataSignal> _prefetchLevelDataSignal;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    Game::ILevelDataManager* _levelDataManager = nullptr;
    int _maxLevel = 0;
    bool _launched = false;
};

}  // namespace Tidewell::Events
