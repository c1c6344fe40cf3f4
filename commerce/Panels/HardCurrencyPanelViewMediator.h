#pragma once
// Keeps a HardCurrencyPanelView at Player.HardCurrency less the coins still flying to it. A panel catches a
// HardCurrencyBonusCollectSignal flight when it is the lobby's own panel (UseMovesPanels) while the region
// map is shown or, in a scene without the lobby's map model, when it is the panel of an open store window
// (three levels below the window's object); every other panel shows the new total at once. A lobby
// entered after a won level starts every panel below the total by the level's reward, which the lobby's
// own panel then flies in; a panel opened after those coins have landed starts from the whole total.
#include <memory>

#include "board/Game.h"
#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Panels/HardCurrencyPanelView.h"
#include "commerce/Panels/LevelRewardFlight.h"
#include "core/Meta/MetaGame.h"
#include "core/Meta/SwitchMovePanelSignal.h"
#include "core/Player/Player.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Purchasing {

class HardCurrencyPanelViewMediator : public Mediator<HardCurrencyPanelView, HardCurrencyPanelViewMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<ViewState> viewState,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal,
                  std::shared_ptr<FlyCoinChainView::Factory> flyChainViewFactory,
                  Inject::Optional<Meta::MetaGame> metaGame, Inject::Optional<Tidewell::Game::Game> game,
                  Inject::Optional<LobbySceneOptions> sceneOptions,
                  Inject::Optional<Meta::SwitchMovePanelSignal> switchMovePanelSignal,
                  Inject::Optional<LevelRewardFlight> levelRewardFlight) {
        _player = &player;
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _hardCurrencyUpdateSignal = std::move(hardCurrencyUpdateSignal);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
        _flyChainViewFactory = std::move(flyChainViewFactory);
        _metaGame = std::move(metaGame);
        _game = std::move(game);
        _sceneOptions = std::move(sceneOptions);
        _switchMovePanelSignal = std::move(switchMovePanelSignal);
        _levelRewardFlight = std::move(levelRewardFlight);
    }

    void OnHardCurrencyUpdate(int amount);
    void OnHardCurrencyBonusCollect(int amount, BaseFlyBonusView* view);
    void OnAddButtonClicked();
    void OnPanelSwitch(Meta::MovePanelScreen panel, bool fastSwitch);

    // The coins flying to this panel and not yet shown.
    int LockAmount() const { return _lockAmount; }

protected:
    void OnRegister() override;

private:
    bool CatchesCoins() const;
    bool InOpenStoreWindow() const;
    void Collect(int amount, BaseFlyBonusView* view, bool levelReward);
    Engine::Routine TryCollectCoins();

    Player* _player = nullptr;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    std::shared_ptr<FlyCoinChainView::Factory> _flyChainViewFactory;
    std::shared_ptr<Meta::MetaGame> _metaGame;
    std::shared_ptr<Tidewell::Game::Game> _game;
    std::shared_ptr<LobbySceneOptions> _sceneOptions;
    std::shared_ptr<Meta::SwitchMovePanelSignal> _switchMovePanelSignal;
    std::shared_ptr<LevelRewardFlight> _levelRewardFlight;
    int _lockAmount = 0;
};

}  // namespace Tidewell::Purchasing
