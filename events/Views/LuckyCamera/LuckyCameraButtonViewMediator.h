#pragma once
// The lucky-camera button's mediator: the generic event button; after a won level the star flies into the
// button and on to the stars panel, then the icon slides to the reached stage, which is stored as the icon's
// resting stage. A moves chest that the star filled offers its reward. A click opens the camera's window.
#include <memory>

#include "commerce/Fly/FlyObjectView.h"
#include "core/Meta/TakeMovesChestRewardSignal.h"
#include "core/Player/Player.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/LuckyCameraEvent.h"
#include "events/Views/Common/EventButtonViewMediator.h"
#include "events/Views/LuckyCamera/LuckyCameraButtonView.h"
#include "events/Views/LuckyCamera/LuckyCameraWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class LuckyCameraButtonViewMediator
    : public EventButtonViewMediator<LuckyCameraEvent, LuckyCameraButtonView, LuckyCameraButtonViewMediator> {
public:
    static constexpr const char* StarsPanelTag = "StarsPanel";

    INJECT_METHOD(std::shared_ptr<ViewState> viewState, std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<Player> player,
                  std::shared_ptr<Purchasing::FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<Meta::TakeMovesChestRewardSignal> takeMovesChestRewardSignal,
                  Inject::Optional<LobbySceneOptions> lobbySceneOptions, Inject::Optional<UI::LayoutLoader> layouts) {
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _player = std::move(player);
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _takeMovesChestRewardSignal = std::move(takeMovesChestRewardSignal);
        _lobbySceneOptions = std::move(lobbySceneOptions);
        _layouts = std::move(layouts);
    }

    void FlyBonuses(int stars);
    void TryGetStarChestReward();
    void UpdateEventLastIcon();

protected:
    void OnRegister() override;
    void OnRemove() override;
    void OnEventButtonClicked() override;

private:
    Engine::Routine TryTakeReward();
    void Hold();
    void Unhold();

    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Player> _player;
    std::shared_ptr<Purchasing::FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<Meta::TakeMovesChestRewardSignal> _takeMovesChestRewardSignal;
    std::shared_ptr<LobbySceneOptions> _lobbySceneOptions;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    bool _starChestCanOpen = false;
    // The view-state holds still open; given back when the button goes first.
    int _holds = 0;
};

}  // namespace Tidewell::Events
