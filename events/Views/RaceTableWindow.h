#pragma once
// The race table: every row of the race's leaderboard in rank order with the prize boxes of ranks 1 to 3,
// the player's own row laid over the list and kept in view, the time left, and a "no connection" view when
// there is nothing to show offline.
// Settings (layout data): those of Window, _infoButton, _selfProfileButton, _timerLabel, _timerView,
// _scrollRect, _spinner, _userView (the hidden row template, under the list's content), _selfUserView,
// _selfUserViewAlternate (its placeholder in the list), _viewportOffset, the tooltip line templates
// _hardCurRewardView, _infinityLivesRewardView, _boosterRewardView, _topTransform, _table, _noInternet.
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Windows/Window.h"
#include "events/EventReward.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/RaceTableWindowUserView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Events {

class RaceTableWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/RaceTableWindow";
    using RewardsByRank = std::map<int, EventReward>;

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<RaceTableWindow&>(*this));
    }

    Engine::Event<> InfoButtonClicked;
    Engine::Event<> SelfProfileButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, bool hasConnection,
                              std::chrono::seconds eventTime, const IEventLeaderBoard& leaderboard,
                              RewardsByRank rewardsByRank);
    void ShowConnectionLost();
    void UpdateTimer(std::chrono::seconds eventTime);
    void RenderLeaderBoard(const IEventLeaderBoard& leaderboard);
    void UpdateLeaderBoard(const IEventLeaderBoard& leaderboard) { RenderLeaderBoard(leaderboard); }
    void OnScrollValueChanged();
    void RenderTooltipPrizes(Engine::Node& targetTransform, int userRank);

    // The row of one user, or null.
    RaceTableWindowUserView* UserView(const std::string& userId) const;

    JSON_FIELDS_DERIVED(Window, _infoButton, _selfProfileButton, _timerLabel, _timerView, _scrollRect, _spinner,
                        _userView, _selfUserView, _selfUserViewAlternate, _viewportOffset, _hardCurRewardView,
                        _infinityLivesRewardView, _boosterRewardView, _topTransform, _table, _noInternet)

private:
    UI::LayoutMember<UI::Button> _infoButton;
    UI::LayoutMember<UI::Button> _selfProfileButton;
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<Engine::Node> _timerView;
    UI::LayoutMember<UI::ScrollRect> _scrollRect;
    UI::LayoutMember<Engine::Node> _spinner;
    UI::LayoutMember<RaceTableWindowUserView> _userView;
    UI::LayoutMember<RaceTableWindowUserView> _selfUserView;
    UI::LayoutMember<UI::RectTransform> _selfUserViewAlternate;
    float _viewportOffset = 0;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesRewardView;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<UI::RectTransform> _topTransform;
    UI::LayoutMember<Engine::Node> _table;
    UI::LayoutMember<Engine::Node> _noInternet;

    std::shared_ptr<UI::LayoutLoader> _layouts;
    std::string _userId;
    std::string _userName;
    RewardsByRank _rewardsByRank;
    std::map<std::string, RaceTableWindowUserView*> _userViews;
    Engine::Connection _infoClick;
    Engine::Connection _selfProfileClick;
    Engine::Connection _scrollChange;
};

}  // namespace Tidewell::Events
