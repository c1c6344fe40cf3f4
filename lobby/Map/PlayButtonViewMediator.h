#pragma once
// Starts the player's next level from the play button, on the region map and while nothing animates;
// past the map's last level it says new levels are coming. Presses before the chain's manifest has been
// read are ignored, so a slow read never tells a player that the levels have run out. A read that fails
// or finds no manifest takes the configured locations' levels as the last level. Flying boosters land on
// the button, which blinks when an object flight pops there.
#include <memory>

#include "board/GameSignals.h"
#include "commerce/Fly/BaseFlyBonusView.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Meta/MetaGame.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Map/PlayButtonView.h"
#include "platform/engine/Routine.h"

namespace Tidewell::Meta {

class PlayButtonViewMediator : public Mediator<PlayButtonView, PlayButtonViewMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<ViewState> viewState, std::shared_ptr<MetaGame> metaGame,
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

    void OnPlayButtonClicked();
    void OnBoosterBonusCollect(Purchasing::BaseFlyBonusView* view);

    // The highest level the button starts; 0 until the manifest read has finished.
    int MaxLevel() const { return _maxLevel; }
    bool MaxLevelLoaded() const { return _maxLevelLoaded; }

protected:
    void OnRegister() override;

private:
    Engine::Routine GetMaxLevel();

    Player* _player = nullptr;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<MetaGame> _metaGame;
    std::shared_ptr<Game::PrefetchLevelDataSignal> _prefetchLevelDataSignal;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    Game::ILevelDataManager* _levelDataManager = nullptr;
    int _maxLevel = 0;
    bool _maxLevelLoaded = false;
};

}  // namespace Tidewell::Meta
