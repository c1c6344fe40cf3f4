#pragma once
// Keeps the lobby's moves chest on Player's moves (and on MovesChestUpdateSignal). A press while nothing
// animates opens the reward window with the next chest's reward when one is ready (its take fires
// TakeMovesChestRewardSignal), else the info window with the moves still missing.
// The chest rule divides by MovesPerChest: the settings check refuses 0 at start, and here a value below 1
// counts as no chest to fill (progress 0, never ready) rather than a division by zero. A negative moves total
// counts as 0.
#include <memory>

#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/LobbySignals.h"
#include "lobby/Panels/MovesChestPanelView.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class MovesChestPanelViewMediator : public Mediator<MovesChestPanelView, MovesChestPanelViewMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<ViewState> viewState, const ApplicationSettings& settings,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<MovesChestUpdateSignal> movesChestUpdateSignal,
                  std::shared_ptr<TakeMovesChestRewardSignal> takeMovesChestRewardSignal) {
        _player = &player;
        _viewState = std::move(viewState);
        _settings = &settings;
        _pushWindowSignal = std::move(pushWindowSignal);
        _movesChestUpdateSignal = std::move(movesChestUpdateSignal);
        _takeMovesChestRewardSignal = std::move(takeMovesChestRewardSignal);
    }

    // The chest rule with its guards: moves towards the next chest, and whether a chest is ready.
    static int Progress(int moves, int movesPerChest);
    static bool ChestReady(int moves, int openedChests, int movesPerChest);

    void OnStarChestUpdate();
    void OnChestButtonClicked();

protected:
    void OnRegister() override;

private:
    Player* _player = nullptr;
    std::shared_ptr<ViewState> _viewState;
    const ApplicationSettings* _settings = nullptr;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<MovesChestUpdateSignal> _movesChestUpdateSignal;
    std::shared_ptr<TakeMovesChestRewardSignal> _takeMovesChestRewardSignal;
};

}  // namespace Tidewell::Meta
