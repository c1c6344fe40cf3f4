#pragma once
// Runs the lobby's screen panel: a screen request switches the screens and, when the fog has gone,
// records the new screen in MetaGame::CurrentScreen; the panel's buttons open the settings, the player's
// stats (with the inventory) and the books; the inventory notice shows while an unequipped item would
// serve better than what is equipped of its kind, looked at on registering and after every equip. The
// panel is busy while a lobby animation runs or a window is open; a swipe sets ViewState::SwipeNow.
#include <memory>

#include "core/Meta/MetaGame.h"
#include "core/Meta/SwitchMovePanelSignal.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/LobbySignals.h"
#include "lobby/Screens/MovesPanelView.h"

namespace Tidewell::Meta {

class MovesPanelViewMediator : public Mediator<MovesPanelView, MovesPanelViewMediator> {
public:
    // An unequipped item counts as better when its attack damage passes the best equipped one of its
    // kind by more than this.
    static constexpr float PingDamageMargin = 0.1f;

    INJECT_METHOD(std::shared_ptr<MetaGame> metaGame, std::shared_ptr<Player> player,
                  std::shared_ptr<ViewState> viewState, std::shared_ptr<SwitchMovePanelSignal> switchMovePanelSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal, std::shared_ptr<EquipItemSignal> equipItemSignal,
                  std::shared_ptr<GameplayRandom> random) {
        _metaGame = std::move(metaGame);
        _player = std::move(player);
        _viewState = std::move(viewState);
        _switchMovePanelSignal = std::move(switchMovePanelSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _equipItemSignal = std::move(equipItemSignal);
        _random = std::move(random);
    }

    void SwitchScreen(MovePanelScreen screen, bool buttonSwipe);
    bool CheckLobbyAnimations() const;
    void SetSwipeState(bool value);
    void OnSettingsButtonClick();
    void OnInventoryButtonClick();
    void OnBooksButtonClick();
    void UpdatePing();
    bool IsShowInventoryPing() const;
    // A developer's aid: adds a legendary staff to the equipment, saving nothing and telling no one. Its damage
    // is a gameplay draw.
    void test();

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    std::shared_ptr<MetaGame> _metaGame;
    std::shared_ptr<Player> _player;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<SwitchMovePanelSignal> _switchMovePanelSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<EquipItemSignal> _equipItemSignal;
    std::shared_ptr<GameplayRandom> _random;
};

}  // namespace Tidewell::Meta
