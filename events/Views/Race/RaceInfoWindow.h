#pragma once
// The race's rules. A click closes it like every info window and, when the player's next level lies within
// the levels the race covers (the chain's levels counted in whole first locations of 15), loads that level so
// the lobby offers it. The covered levels are looked up once the window has started; a click before the
// look-up ends offers nothing.
// Settings (layout data): those of InfoWindow.
#include <memory>

#include "board/GameSignals.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Meta/MetaGame.h"
#include "core/Player/Player.h"
#include "core/Windows/InfoWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class RaceInfoWindow : public InfoWindow {
public:
    static constexpr const char* Layout = "Layouts/Events/RaceInfoWindow";
    static constexpr int LocationLevels = 15;

    INJECT_METHOD(Player& player, std::shared_ptr<Meta::MetaGame> metaGame,
                  std::shared_ptr<Game::PrefetchLevelDataSignal> prefetchLevelDataSignal,
                  Game::ILevelDataManager& levelDataManager) {
        _player = &player;
        _metaGame = std::move(metaGame);
        _prefetchLevelDataSignal = std::move(prefetchLevelDataSignal);
        _levelDataManager = &levelDataManager;
    }
    void InjectFrom(Inject::Container& container) override {
        InfoWindow::InjectFrom(container);
        container.Inject(static_cast<RaceInfoWindow&>(*this));
    }

    void OnPointerClick(UI::PointerEventData& eventData) override;
    int MaxLevel() const { return _maxLevel; }

protected:
    void Start() override;

private:
    Engine::Routine GetMaxLevel();

    Player* _player = nullptr;
    std::shared_ptr<Meta::MetaGame> _metaGame;
    std::shared_ptr<Game::PrefetchLevelDataSignal> _prefetchLevelDataSignal;
    Game::ILevelDataManager* _levelDataManager = nullptr;
    int _maxLevel = 0;
};

}  // namespace Tidewell::Events
